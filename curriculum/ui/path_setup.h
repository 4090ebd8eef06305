#pragma once
// Starting an entity along a path: a smooth path through given points, or an existing path.

#include <vector>

#include "platform/engine/entity.h"

namespace lt {

// Moves `mover` from where it stands along a smooth open path through `points` (x0, y0, x1, y1,
// ...; a trailing odd value is ignored) at `speed` units a frame, in absolute coordinates,
// stopping at the end (its path end event). The path is `own_path`, the mover's own, reused with
// its points cleared (made when empty). It starts with the mover's position and a point 1 unit to
// its right; a pair equal to the point before it is skipped; pair k moves at relative_speeds[k]
// percent when given, else 100. A path the mover was following is ended first.
void path_setup_and_start(Entity& mover, PathRef& own_path, double speed,
                          const std::vector<double>& points,
                          const std::vector<double>& relative_speeds = {});

// Starts `mover` on an existing path at `speed` from its start, in absolute coordinates, stopping
// at its end. A path with no point gets the mover's position; one with a single point gets a
// second 1 unit right of it. No path: an error line and nothing else.
void start_path(Entity& mover, const PathRef& path, double speed = 16);

}  // namespace lt
