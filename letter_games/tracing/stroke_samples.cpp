#include "letter_games/tracing/stroke_samples.h"

#include <cmath>

namespace lt {

Path stroke_curve(const StrokePoints& points, double speed, double dx, double dy) {
    Path path({}, true, false);
    for (const auto& p : points) path.add_point(p.x + dx, p.y + dy, speed);
    return path;
}

std::vector<StrokePoint> stroke_samples(const StrokePoints& points, const PartPlacement& part) {
    const double dx = part.x - part_space_x, dy = part.y - part_space_y;
    std::vector<StrokePoint> out;
    for (const PathPoint& p : sample_path(stroke_curve(points), stroke_sample_step))
        out.push_back({std::floor(p.x * 10) / 10 + dx, std::floor(p.y * 10) / 10 + dy});
    return out;
}

}  // namespace lt
