/*
 * Works out how far a letter moves or scales in one step. ScaleChange and LetterFlight both fix
 * their speeds when constructed, and their step functions add speed times motion_weight to a value
 * the caller owns. The caller repeats the step until it returns true.
 */
#include "letter_games/props/letter_motion.h"

#include <algorithm>
#include <cmath>

namespace lt {

double motion_weight(double p) {
    // The 0.1 gives p = 0 a weight of about 0.1. With a weight of 0 there, a flight, whose
    // progress is the distance covered, would never leave its start.
    return std::sin(0.1 + 3.02 * p);
}

ScaleChange::ScaleChange(double scale, double target, double counter_from)
    : counter_(counter_from), speed_((target - scale) / steps_for_scale) {}

bool ScaleChange::step(double& scale) {
    counter_ += 1;
    // From 0 the change takes 15 steps, since 14 / 15 is still below 0.95; from 7.5 it takes 7,
    // ending at 14.5 / 15. The weighted steps do not add up to the full difference: 1 towards 1.5
    // ends near 1.33, so a caller that needs the exact target sets it afterwards.
    const double p = counter_ / steps_for_scale;
    scale += speed_ * motion_weight(p);
    return p >= motion_end;
}

double angle_difference(double from, double to) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // from 350 to 10 gives -340, which becomes 20.
    double d = std::fmod(to - from, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

LetterFlight::LetterFlight(const ScreenPose& from, const ScreenPose& to)
    : from_(from),
      to_(to),
      speed_x_((to.x - from.x) * 0.1),
      speed_y_((to.y - from.y) * 0.1),
      speed_scale_((to.scale - from.scale) * 0.1),
      speed_angle_(angle_difference(from.angle, to.angle) * 0.1),
      distance_(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))) {}

bool LetterFlight::step(ScreenPose& pose) const {
    // A flight of no length has arrived at once.
    auto progress = [&] {
        if (distance_ <= 0) return 1.0;
        return std::max(std::abs(pose.y - from_.y), std::abs(pose.x - from_.x)) / distance_;
    };
    const double w = motion_weight(progress());
    pose.x += speed_x_ * w;
    pose.y += speed_y_ * w;
    pose.scale += speed_scale_ * w;
    pose.angle += speed_angle_ * w;
    if (progress() < motion_end) return false;
    const double depth = pose.depth;
    // The flight stops with up to 5 percent of the way left, so the pose jumps to the exact
    // arrival values. Its depth is put back because the caller controls it.
    pose = to_;
    pose.depth = depth;
    return true;
}

}  // namespace lt
