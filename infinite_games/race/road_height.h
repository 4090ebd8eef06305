#pragma once
// The road's height model: the top line of the road over its pieces, each piece a row of equal
// straight segments. Plain data: the rider rides it, and the asset generator places the road
// objects on it.

#include <vector>

namespace lt {

// Where v lies from a to b, as 0 to 1: 0 below a, 1 above b. Callers pass a < b.
double lecf(double a, double b, double v);

// The road of a track: pieces `piece_width` long from `start_x`, each of `parts` segments over
// parts + 1 heights.
struct RoadShape {
    double start_x = 0;
    double piece_width = 1;
    int parts = 1;
    const std::vector<std::vector<double>>* heights = nullptr;
};

// The y of the road's top line at x; left of the road its first height, beyond its end its last.
// A road without pieces has no height: 0.
double road_height(const RoadShape& road, double x);

}  // namespace lt
