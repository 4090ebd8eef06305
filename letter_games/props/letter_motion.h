#pragma once
// The movements of a flying letter on the screen: one speed profile for all of them, a scale
// change counted in steps, and a flight from one screen pose to another whose progress is the
// share of the longer axis covered. Plain values, so the twins of the letter (the race's) move
// the same way.

namespace lt {

// The profile: progress p in 0..1 weighs each step's speed by sin(0.1 + 3.02 p), slow at both
// ends and fastest in the middle. A movement stops once p reaches `motion_end`.
double motion_weight(double p);
inline constexpr double motion_end = 0.95;
// The length of a scale change in steps.
inline constexpr int steps_for_scale = 15;

// Where a letter stands on the screen (its start position, its zoom-1 scale), turned and layered.
struct ScreenPose {
    double x = 0, y = 0, scale = 1, angle = 0, depth = 0;
};

// A scale change toward `target` over `steps_for_scale` steps, the counter starting at `from`
// (half way for the settle). Each step adds speed x weight; it ends with p at `motion_end`.
class ScaleChange {
public:
    ScaleChange() = default;
    ScaleChange(double scale, double target, double counter_from = 0);
    // One step of `scale`; true on the last one.
    bool step(double& scale);
    double counter() const { return counter_; }

private:
    double counter_ = 0, speed_ = 0;
};

// A flight between two poses: per-step speeds a tenth of the way, the angle along the shorter
// turn. Every flight takes the same number of steps whatever its length.
class LetterFlight {
public:
    LetterFlight() = default;
    LetterFlight(const ScreenPose& from, const ScreenPose& to);
    // One step of `pose` (its depth is left alone); true on the last one, where `pose` becomes
    // the arrival pose.
    bool step(ScreenPose& pose) const;
    const ScreenPose& from() const { return from_; }
    const ScreenPose& to() const { return to_; }

private:
    ScreenPose from_, to_;
    double speed_x_ = 0, speed_y_ = 0, speed_scale_ = 0, speed_angle_ = 0;
    double distance_ = 0;  // the longer of the two spans
};

// The signed smallest turn from angle `from` to angle `to`, in degrees (-180..180).
double angle_difference(double from, double to);

}  // namespace lt
