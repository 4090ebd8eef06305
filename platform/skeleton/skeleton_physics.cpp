// Physics constraints: a bone that lags behind its unconstrained pose and springs back to it.
//
// Our own model, on the file's values. When the unconstrained bone moves, the simulated one keeps
// `inertia` of the way where it was: its origin (translation) and its tip (rotation and stretch:
// the angle and length that would reach the tip left behind). Each step of `step` seconds then
// moves every offset as a damped spring: speed += (wind and gravity on it − strength × offset)
// × 1 / mass × step, speed ×= e^(−damping × 10 × step), offset += speed × step. Wind pushes along
// +x and gravity along −y of the skeleton (the file's y axis points up); on rotation and stretch
// they act at the tip. `mix` and each property's share say how much of the offsets is applied.

#include <algorithm>
#include <cmath>

#include "platform/skeleton/skeleton_solver.h"

namespace lt::skel {
namespace {

constexpr double damping_rate = 10;  // per second at damping 1
constexpr double max_pending = 2;    // seconds simulated at most in one update
constexpr double max_offset = 1e6;   // beyond it a body has gone unstable

// One damped-spring step of an offset and its speed under `force` (per unit of mass).
void spring(double& offset, double& speed, double force, const PhysicsValues& v, double h) {
    speed += (force - v.strength * offset) * v.mass_inverse * h;
    speed *= std::exp(-std::max(0.0, v.damping) * damping_rate * h);
    offset += speed * h;
}

}  // namespace

void WorldSolver::physics(const PhysicsData& d, const PhysicsValues& v, PhysicsBody& b,
                          double seconds) {
    const std::size_t bone = static_cast<std::size_t>(d.bone);
    BoneWorld& w = world_[bone];
    const double length = data_.bones[bone].length;
    const double reach = length * std::hypot(w.a, w.c);  // the bone's length in the skeleton
    const double tip_x = w.x + w.a * length, tip_y = w.y + w.c * length;
    const bool turns = reach > 1e-6;

    if (b.started) {
        // The unconstrained bone moved: the simulated one stays behind by `inertia` of it. More
        // than `limit` units a second of movement counts as `limit`.
        const double most = d.limit * std::max(seconds, d.step);
        auto moved = [&](double now, double before) {
            return std::clamp(now - before, -most, most);
        };
        b.x -= moved(w.x, b.last_x) * v.inertia;
        b.y -= moved(w.y, b.last_y) * v.inertia;
        if (turns) {
            const double left_x = tip_x - moved(tip_x, b.last_tip_x) * v.inertia - w.x;
            const double left_y = tip_y - moved(tip_y, b.last_tip_y) * v.inertia - w.y;
            b.angle = wrap_pi(b.angle + std::atan2(left_y, left_x) - std::atan2(w.c, w.a));
            b.stretch += std::hypot(left_x, left_y) / reach - 1;
        }
    }
    b.started = true;
    b.last_x = w.x;
    b.last_y = w.y;
    b.last_tip_x = tip_x;
    b.last_tip_y = tip_y;

    b.pending = std::min(b.pending + seconds, max_pending);
    while (b.pending >= d.step - 1e-9) {
        b.pending = std::max(0.0, b.pending - d.step);
        spring(b.x, b.vx, v.wind, v, d.step);
        spring(b.y, b.vy, -v.gravity, v, d.step);
        if (turns) {
            // The forces at the tip of the simulated bone: across it they turn it, along it
            // they stretch it.
            const double r = std::atan2(w.c, w.a) + b.angle;
            const double ux = std::cos(r), uy = std::sin(r);
            spring(b.angle, b.spin, (ux * -v.gravity - uy * v.wind) / reach, v, d.step);
            spring(b.stretch, b.stretch_speed, (ux * v.wind + uy * -v.gravity) / reach, v, d.step);
        }
    }

    // A spring driven past what its steps can follow (a huge strength on a light bone) would
    // grow without end: it starts afresh instead.
    for (double o : {b.x, b.y, b.angle, b.stretch, b.vx, b.vy, b.spin, b.stretch_speed})
        if (!std::isfinite(o) || std::abs(o) > max_offset) {
            b = {};
            break;
        }
    const double mix = v.mix;
    w.x += b.x * mix * d.x;
    w.y += b.y * mix * d.y;
    if (turns) {
        rotate_world(w, b.angle * mix * d.rotate);
        // Shear turns the x axis alone; scale stretches it.
        const double shear = b.angle * mix * d.shear_x;
        const double cs = std::cos(shear), sn = std::sin(shear);
        const double k = 1 + b.stretch * mix * d.scale_x;
        const double a = w.a, c = w.c;
        w.a = (cs * a - sn * c) * k;
        w.c = (sn * a + cs * c) * k;
    }
    compute_below(d.bone);
}

}  // namespace lt::skel
