/*
 * Finds the road's y at x by picking the piece, then the segment within it, and interpolating
 * linearly between that segment's two heights.
 */
#include "infinite_games/race/road_height.h"

#include <algorithm>
#include <cmath>

namespace lt {

double lecf(double a, double b, double v) {
    if (v < a) return 0;
    if (v > b) return 1;
    return (v - a) / (b - a);
}

double road_height(const RoadShape& road, double x) {
    if (!road.heights || road.heights->empty() || road.parts < 1 || road.piece_width <= 0) return 0;
    const int n = static_cast<int>(road.heights->size());
    const double w = road.piece_width;
    // With start_x 0, pieces 400 wide and 4 parts, x = 650 gives piece 1, d = 250 and segment 2,
    // halfway between h[2] and h[3].
    const double p = std::clamp(x - road.start_x, 0.0, w * n);
    const int piece = std::clamp(static_cast<int>(std::floor(p / w)), 0, n - 1);
    const double xs = road.start_x + w * piece;
    const double d = x - xs, segment_width = w / road.parts;
    // Off either end lecf returns 0 or 1, yielding the outermost height.
    int segment = x >= road.start_x + w * n ? road.parts - 1 : 0;
    if (d > 0 && d < w)
        segment = std::clamp(static_cast<int>(std::floor(d / segment_width)), 0, road.parts - 1);
    const std::vector<double>& h = (*road.heights)[static_cast<std::size_t>(piece)];
    const auto i = static_cast<std::size_t>(segment);
    if (i + 1 >= h.size()) return h.empty() ? 0 : h.back();
    const double x1 = xs + segment_width * segment;
    return h[i] + (h[i + 1] - h[i]) * lecf(x1, x1 + segment_width, x);
}

}  // namespace lt
