#include "curriculum/ui/path_setup.h"

#include "shell/logging.h"

namespace lt {

void path_setup_and_start(Entity& mover, PathRef& own_path, double speed,
                          const std::vector<double>& points,
                          const std::vector<double>& relative_speeds) {
    mover.path_end();
    if (own_path)
        own_path->clear_points();
    else
        own_path = make_path();
    Path& path = *own_path;
    path.add_point(mover.x, mover.y, 100);
    path.add_point(mover.x + 1, mover.y, 100);
    for (std::size_t k = 0; 2 * k + 1 < points.size(); ++k) {
        const double px = points[2 * k], py = points[2 * k + 1];
        const PathPoint& last = path.points().back();
        if (px == last.x && py == last.y) continue;
        path.add_point(px, py, k < relative_speeds.size() ? relative_speeds[k] : 100);
    }
    path.set_smooth(true);
    path.set_closed(false);
    mover.path_start(own_path, speed, true);
}

void start_path(Entity& mover, const PathRef& path, double speed) {
    if (!path) {
        logging(log_error, "Error : scr start_path : the given value is not a path");
        return;
    }
    if (path->points().empty()) path->add_point(mover.x, mover.y);
    if (path->points().size() < 2) {
        const PathPoint first = path->points().front();
        path->add_point(first.x + 1, first.y);
    }
    mover.path_end();
    mover.path_start(path, speed, true);
}

}  // namespace lt
