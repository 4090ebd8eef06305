#pragma once
// Where the bridge game's scene stands: four islands in a row joined by three arched bridges, one
// per word, each bridge a row of plank slots along its arc. Plain geometry with no engine, shared
// by the game and by the asset generator that draws the islands and bridges to fit it.

#include <vector>

namespace lt {

inline constexpr double bridge_wood_width = 101;  // one plank slot
inline constexpr double bridge_island_y = 540;    // every island's centre line
inline constexpr double bridge_first_island_x = 50;
inline constexpr double bridge_overlap = 210;   // a bridge lies this far over each island
inline constexpr double bridge_slot_drop = 20;  // a slot stands this far below its arc
inline constexpr int bridge_min_letters = 3, bridge_max_letters = 8;

struct ArcPoint {
    double x = 0, y = 0;
};

// The bridge's y for a word of n characters, and its arc: how far the control point lies above
// the bridge's y and how far the ends drop. Lengths outside 3..8 take the nearest.
double bridge_y(int letters);
double bridge_arc_height(int letters);
double bridge_arc_drop(int letters);

// A quadratic arc from `start` to `end` through the control point, sampled at every 10 units of
// the chord: at least one step, so a short bridge still has both ends.
struct BridgeArc {
    ArcPoint start, control, end;
};
BridgeArc bridge_arc(double bridge_x, double bridge_width, int letters);
std::vector<ArcPoint> sample_arc(const BridgeArc& arc);

// The y of the arc point whose x is nearest (the first one on a tie) plus the slot's drop; the
// bridge's y for an empty arc.
double slot_y_on_arc(const std::vector<ArcPoint>& arc, double x, double fallback_y);

struct BridgeSpan {
    double x = 0, y = 0, width = 0;  // the picture's centre and width
    int letters = 0;
    std::vector<ArcPoint> arc;    // this bridge's own arc
    std::vector<ArcPoint> slots;  // each character's slot, in order
};

struct BridgeScene {
    std::vector<ArcPoint> islands;  // left to right, at bridge_island_y
    std::vector<BridgeSpan> bridges;
};

// The scene for words of the given lengths: the first island at bridge_first_island_x, each
// bridge over the island before it and the one after it by bridge_overlap. `island_width` is the
// width of the first island's picture, `bridge_widths` those of the words' bridge pictures.
BridgeScene plan_bridges(double island_width, const std::vector<int>& word_lengths,
                         const std::vector<double>& bridge_widths);

// The x of slot i of n on a bridge centred at `bridge_x`.
double bridge_slot_x(double bridge_x, int letters, int i);
// One bridge placed after the island at `island_x`; the next island's x.
BridgeSpan place_bridge(double island_x, double island_width, int letters, double width,
                        double& next_island_x);

}  // namespace lt
