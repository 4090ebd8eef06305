#include "platform/paths/path.h"

#include <algorithm>
#include <cmath>

namespace lt {
namespace {

constexpr int subdivisions_per_piece = 32;

PathPoint mid(const PathPoint& a, const PathPoint& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.speed + b.speed) / 2};
}

PathPoint quad(const PathPoint& a, const PathPoint& c, const PathPoint& b, double t) {
    double u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y,
            u * u * a.speed + 2 * u * t * c.speed + t * t * b.speed};
}

void add_quad(std::vector<PathPoint>& out, const PathPoint& a, const PathPoint& c,
              const PathPoint& b) {
    for (int i = 1; i <= subdivisions_per_piece; ++i)
        out.push_back(quad(a, c, b, static_cast<double>(i) / subdivisions_per_piece));
}

}  // namespace

Path::Path(std::vector<PathPoint> points, bool smooth, bool closed)
    : points_(std::move(points)), smooth_(smooth), closed_(closed) {}

void Path::add_point(double x, double y, double speed) {
    points_.push_back({x, y, speed});
    dirty_ = true;
}

void Path::clear_points() {
    points_.clear();
    dirty_ = true;
}

void Path::set_smooth(bool smooth) {
    smooth_ = smooth;
    dirty_ = true;
}

void Path::set_closed(bool closed) {
    closed_ = closed;
    dirty_ = true;
}

void Path::rebuild() const {
    dirty_ = false;
    line_.clear();
    cumulative_.clear();
    const auto& p = points_;
    const std::size_t n = p.size();
    if (n == 0) return;
    if (n == 1 || (!smooth_ && !closed_) || (smooth_ && n == 2 && !closed_)) {
        line_ = p;
    } else if (!smooth_) {
        line_ = p;
        line_.push_back(p.front());
    } else if (!closed_) {
        line_.push_back(p[0]);
        for (std::size_t i = 1; i + 1 < n; ++i) {
            PathPoint a = (i == 1) ? p[0] : mid(p[i - 1], p[i]);
            PathPoint b = (i + 2 == n) ? p[n - 1] : mid(p[i], p[i + 1]);
            add_quad(line_, a, p[i], b);
        }
    } else {
        line_.push_back(mid(p[n - 1], p[0]));
        for (std::size_t i = 0; i < n; ++i) {
            const PathPoint& prev = p[(i + n - 1) % n];
            const PathPoint& next = p[(i + 1) % n];
            add_quad(line_, mid(prev, p[i]), p[i], mid(p[i], next));
        }
    }
    cumulative_.resize(line_.size());
    double total = 0;
    for (std::size_t i = 0; i < line_.size(); ++i) {
        if (i > 0) total += std::hypot(line_[i].x - line_[i - 1].x, line_[i].y - line_[i - 1].y);
        cumulative_[i] = total;
    }
}

double Path::length() const {
    if (dirty_) rebuild();
    return cumulative_.empty() ? 0.0 : cumulative_.back();
}

PathPoint Path::point_at(double fraction) const {
    if (dirty_) rebuild();
    if (line_.empty()) return {};
    if (line_.size() == 1) return line_.front();
    const double total = cumulative_.back();
    if (total <= 0) return line_.front();
    const double d = std::clamp(fraction, 0.0, 1.0) * total;
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    std::size_t i = static_cast<std::size_t>(it - cumulative_.begin());
    if (i >= line_.size()) return line_.back();
    if (i == 0) return line_.front();
    const double seg = cumulative_[i] - cumulative_[i - 1];
    const double t = seg > 0 ? (d - cumulative_[i - 1]) / seg : 0;
    const PathPoint& a = line_[i - 1];
    const PathPoint& b = line_[i];
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.speed + (b.speed - a.speed) * t};
}

std::vector<PathPoint> sample_path(const Path& path, double step) {
    std::vector<PathPoint> out;
    const double total = path.length();
    if (!(step > 0) || !std::isfinite(step) || !(total > 0) || !std::isfinite(total)) return out;
    // Counted in whole steps so that rounding never adds or drops a sample.
    for (std::size_t i = 0; i < max_path_samples; ++i) {
        const double d = static_cast<double>(i) * step;
        if (d >= total) break;
        out.push_back(path.point_at(d / total));
    }
    return out;
}

}  // namespace lt
