#pragma once
// Paths: points with a relative speed each (percent of the path speed), straight or smooth, open
// or closed. A smooth open path runs from the first point to the last through the midpoints of the
// inner segments, each inner point acting as a quadratic control point; tracing, its replay and the
// path editor all sample this one curve.

#include <cstddef>
#include <memory>
#include <vector>

namespace lt {

struct PathPoint {
    double x = 0, y = 0;
    double speed = 100;  // percent of the path speed
};

class Path {
public:
    Path() = default;
    Path(std::vector<PathPoint> points, bool smooth, bool closed);

    void add_point(double x, double y, double speed = 100);
    void clear_points();
    void set_smooth(bool smooth);
    void set_closed(bool closed);

    const std::vector<PathPoint>& points() const { return points_; }
    bool smooth() const { return smooth_; }
    bool closed() const { return closed_; }

    double length() const;
    // Position at a fraction of the length (0..1), measured along the curve.
    PathPoint point_at(double fraction) const;

private:
    void rebuild() const;

    std::vector<PathPoint> points_;
    bool smooth_ = false;
    bool closed_ = false;

    // The curve flattened to a polyline with the cumulative length at each vertex.
    mutable bool dirty_ = true;
    mutable std::vector<PathPoint> line_;
    mutable std::vector<double> cumulative_;
};

using PathRef = std::shared_ptr<Path>;

inline PathRef make_path(bool smooth = false, bool closed = false) {
    return std::make_shared<Path>(std::vector<PathPoint>{}, smooth, closed);
}

// Samples taken every `step` units of length from 0 while below the length, at most
// `max_path_samples` of them; none for an empty path or a step that is not above 0.
inline constexpr std::size_t max_path_samples = 100000;
std::vector<PathPoint> sample_path(const Path& path, double step);

}  // namespace lt
