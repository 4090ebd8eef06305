#include "letter_games/bridge/bridge_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lt {
namespace {

constexpr std::array<double, 6> arc_heights{35, 35, 30, 40, 55, 75};
constexpr std::array<double, 6> arc_drops{0, 0, 10, 10, 10, 0};

std::size_t length_index(int letters) {
    return static_cast<std::size_t>(std::clamp(letters, bridge_min_letters, bridge_max_letters) -
                                    bridge_min_letters);
}

}  // namespace

double bridge_y(int letters) {
    double y = bridge_island_y - 110;
    if (letters <= 3)
        y += 20;
    else if (letters <= 5)
        y += 10;
    return y;
}

double bridge_arc_height(int letters) {
    return arc_heights[length_index(letters)];
}
double bridge_arc_drop(int letters) {
    return arc_drops[length_index(letters)];
}

BridgeArc bridge_arc(double bridge_x, double bridge_width, int letters) {
    const double y = bridge_y(letters);
    const double end_y = y + 50 + bridge_arc_drop(letters);
    const ArcPoint s{bridge_x - bridge_width / 2 + 20, end_y};
    const ArcPoint e{bridge_x + bridge_width / 2 - 20, end_y};
    return {s, {(s.x + e.x) / 2, y - bridge_arc_height(letters)}, e};
}

std::vector<ArcPoint> sample_arc(const BridgeArc& arc) {
    const double chord = std::hypot(arc.end.x - arc.start.x, arc.end.y - arc.start.y);
    const int steps = std::max(1, static_cast<int>(std::floor(chord / 10)));
    std::vector<ArcPoint> out;
    out.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps, u = 1 - t;
        out.push_back({u * u * arc.start.x + 2 * u * t * arc.control.x + t * t * arc.end.x,
                       u * u * arc.start.y + 2 * u * t * arc.control.y + t * t * arc.end.y});
    }
    return out;
}

double slot_y_on_arc(const std::vector<ArcPoint>& arc, double x, double fallback_y) {
    if (arc.empty()) return fallback_y;
    const ArcPoint* nearest = &arc.front();
    for (const ArcPoint& p : arc)
        if (std::abs(p.x - x) < std::abs(nearest->x - x)) nearest = &p;
    return nearest->y + bridge_slot_drop;
}

double bridge_slot_x(double bridge_x, int letters, int i) {
    return bridge_x - bridge_wood_width * letters / 2 + bridge_wood_width * i +
           bridge_wood_width / 2;
}

BridgeSpan place_bridge(double island_x, double island_width, int letters, double width,
                        double& next_island_x) {
    BridgeSpan b;
    b.letters = letters;
    b.width = width;
    b.x = island_x + island_width / 2 + width / 2 - bridge_overlap;
    b.y = bridge_y(letters);
    b.arc = sample_arc(bridge_arc(b.x, width, letters));
    for (int i = 0; i < letters; ++i) {
        const double sx = bridge_slot_x(b.x, letters, i);
        b.slots.push_back({sx, slot_y_on_arc(b.arc, sx, b.y)});
    }
    next_island_x = b.x + width / 2 + island_width / 2 - bridge_overlap;
    return b;
}

BridgeScene plan_bridges(double island_width, const std::vector<int>& word_lengths,
                         const std::vector<double>& bridge_widths) {
    BridgeScene scene;
    double island_x = bridge_first_island_x;
    scene.islands.push_back({island_x, bridge_island_y});
    for (std::size_t b = 0; b < word_lengths.size(); ++b) {
        const double width = b < bridge_widths.size() ? bridge_widths[b] : 0;
        scene.bridges.push_back(
            place_bridge(island_x, island_width, word_lengths[b], width, island_x));
        scene.islands.push_back({island_x, bridge_island_y});
    }
    return scene;
}

}  // namespace lt
