#pragma once
// A stroke as the tracing game walks it: the smooth open curve through its control points, sampled
// every 10 units of length. The game, its replay, the path editor and the tests all take the
// samples from here, so they agree point for point with the part pictures drawn along the curve.

#include <vector>

#include "letter_games/tracing/stroke_tables.h"
#include "platform/paths/path.h"

namespace lt {

inline constexpr double stroke_sample_step = 10;

// The smooth open path through the control points (a straight line for two), every point with the
// given speed factor; `dx`, `dy` shift every point.
Path stroke_curve(const StrokePoints& points, double speed = 100, double dx = 0, double dy = 0);

// The samples of a stroke whose part stands at `part`, in room coordinates: every 10 units of the
// curve's length from 0 while below it, x and y each rounded down to a tenth, then shifted by
// (part.x - 512, part.y - 288).
std::vector<StrokePoint> stroke_samples(const StrokePoints& points, const PartPlacement& part);

}  // namespace lt
