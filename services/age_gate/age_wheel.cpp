#include "services/age_gate/age_wheel.h"

#include <algorithm>
#include <cmath>

namespace lt {
namespace {

double sign(double v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

}  // namespace

void AgeWheel::drag(double prev_y, double y) {
    speed = 2 * (prev_y - y);
    if ((offset <= 0 && speed < 0) || (offset >= max_offset && speed > 0)) speed = 0;
}

void AgeWheel::coast() {
    if (speed == 0) return;
    const double slower = speed - 2 * sign(speed);
    if (sign(slower) != sign(speed)) {
        speed = 0;
        return;
    }
    speed = slower;
    offset += speed;
    if (offset < 0 || offset > max_offset) {
        offset = std::clamp(offset, 0.0, max_offset);
        speed = sign(speed);  // stops on the next frame
    }
}

int AgeWheel::row() const {
    return static_cast<int>(std::lround(offset / age_wheel_pitch));
}

void AgeWheel::release_drag() {
    speed = std::clamp(speed, -90.0, 90.0);
    double t = std::trunc(speed / 2);
    // The distance a speed of 2 t covers while it slows by 2 a frame.
    double d = (std::abs(t) - 1) * std::abs(t) * sign(t);
    if (std::lround((offset + d) / age_wheel_pitch) == row()) d = t = 0;
    snap(d, t);
}

void AgeWheel::release_tap(double dy) {
    const double shift = std::round(dy / age_wheel_pitch) * age_wheel_pitch;
    double d = 0, t = 0;
    if (shift != 0) {
        double k = 1;
        while (k * (k - 1) < std::abs(shift)) ++k;
        t = k * sign(shift);
        d = k * (k - 1) * sign(shift);
    }
    snap(d, t);
}

void AgeWheel::snap(double d, double t) {
    double e = std::fmod(offset + d, age_wheel_pitch);
    if (e > age_wheel_pitch / 2) e -= age_wheel_pitch;
    const double s = sign(e);
    const double direction = t == 0 ? -1 : s * sign(t);
    // Walks the coast's start speed down (or up) a step at a time, each step moving the landing
    // point by 2 t, and keeps the smallest remainder met.
    double best = age_wheel_pitch, best_t = t;
    for (int guard = 0; std::abs(best) >= std::abs(e) && best != 0 && guard < 1000; ++guard) {
        best = e;
        best_t = t;
        if (direction > 0) {
            t -= s;
            e -= 2 * t * direction;
        } else {
            e -= 2 * t * direction;
            t -= s;
        }
    }
    offset -= best;
    speed = 2 * best_t;
}

}  // namespace lt
