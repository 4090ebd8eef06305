// World transforms of a pose's bones, the IK and transform constraints that adjust them, and
// the order in which every constraint runs.

#include <algorithm>
#include <cmath>

#include "platform/skeleton/skeleton_solver.h"

namespace lt::skel {

double wrap_pi(double r) {
    r = std::fmod(r, 2 * pi);
    if (r > pi) r -= 2 * pi;
    if (r < -pi) r += 2 * pi;
    return r;
}

double wrap180(double d) {
    return wrap_pi(d * deg) / deg;
}

void rotate_world(BoneWorld& w, double r) {
    const double cs = std::cos(r), sn = std::sin(r);
    const double a = w.a, b = w.b, c = w.c, d = w.d;
    w.a = cs * a - sn * c;
    w.b = cs * b - sn * d;
    w.c = sn * a + cs * c;
    w.d = sn * b + cs * d;
}

namespace {

struct Mat2 {
    double a = 1, b = 0, c = 0, d = 1;
    double det() const { return a * d - b * c; }
};

Mat2 local_linear(const BoneLocal& l) {
    const double rx = (l.rotation + l.shear_x) * deg;
    const double cx = std::cos(rx), sx = std::sin(rx);
    if (l.shear_x == l.shear_y)  // the y axis is the x axis turned a quarter
        return {cx * l.scale_x, -sx * l.scale_y, sx * l.scale_x, cx * l.scale_y};
    const double ry = (l.rotation + 90 + l.shear_y) * deg;
    return {cx * l.scale_x, std::cos(ry) * l.scale_y, sx * l.scale_x, std::sin(ry) * l.scale_y};
}

Mat2 mul(const Mat2& p, const Mat2& q) {
    return {p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d, p.c * q.a + p.d * q.c,
            p.c * q.b + p.d * q.d};
}

Mat2 rotation(double r) {
    return {std::cos(r), -std::sin(r), std::sin(r), std::cos(r)};
}

// What a bone's local transform is multiplied by to give its world axes, by inherit mode.
Mat2 parent_linear(Inherit mode, const BoneWorld* parent) {
    if (!parent) return {};
    const Mat2 p{parent->a, parent->b, parent->c, parent->d};
    switch (mode) {
        case Inherit::Normal:
            return p;
        case Inherit::OnlyTranslation:
            return {};
        case Inherit::NoRotationOrReflection: {
            if (p.a * p.a + p.c * p.c < 1e-12) return p;
            Mat2 q = mul(rotation(-std::atan2(p.c, p.a)), p);
            if (q.det() < 0) {
                q.b = -q.b;
                q.d = -q.d;
            }
            return q;
        }
        case Inherit::NoScale:
        case Inherit::NoScaleOrReflection: {
            Mat2 q = rotation(std::atan2(p.c, p.a));
            if (mode == Inherit::NoScale && p.det() < 0) {
                q.b = -q.b;
                q.d = -q.d;
            }
            return q;
        }
    }
    return p;
}

Mat2 parent_of(const SkeletonData& data, const std::vector<BoneLocal>& applied,
               const std::vector<BoneWorld>& world, int i) {
    const int parent = data.bones[static_cast<std::size_t>(i)].parent;
    return parent_linear(applied[static_cast<std::size_t>(i)].inherit,
                         parent >= 0 ? &world[static_cast<std::size_t>(parent)] : nullptr);
}

}  // namespace

void WorldSolver::compute(int i) {
    const std::size_t iu = static_cast<std::size_t>(i);
    const BoneLocal& l = applied_[iu];
    const int parent = data_.bones[iu].parent;
    const BoneWorld* p = parent >= 0 ? &world_[static_cast<std::size_t>(parent)] : nullptr;
    const Mat2 m = mul(parent_linear(l.inherit, p), local_linear(l));
    BoneWorld& w = world_[iu];
    w.a = m.a;
    w.b = m.b;
    w.c = m.c;
    w.d = m.d;
    if (p) {
        w.x = p->a * l.x + p->b * l.y + p->x;
        w.y = p->c * l.x + p->d * l.y + p->y;
    } else {
        w.x = l.x;
        w.y = l.y;
    }
}

void WorldSolver::compute_below(int i) {
    for (int j : data_.descendants[static_cast<std::size_t>(i)]) compute(j);
}

void WorldSolver::ik(const IkData& d, const IkState& s) {
    if (s.mix <= 0) return;
    const BoneWorld& t = world_[static_cast<std::size_t>(d.target)];
    if (d.bones.size() == 1) {
        aim(d.bones[0], t.x, t.y, s.mix, s.compress, s.stretch, d.uniform);
    } else {
        two_bone(d.bones[0], d.bones[1], t.x, t.y, s, d.uniform);
    }
}

void WorldSolver::transform(const TransformData& d, const TransformState& s) {
    for (int b : d.bones) {
        if (d.local)
            transform_local(d, s, b);
        else
            transform_world(d, s, b);
    }
}

// Turns bone i so that its x axis points at (tx, ty); optionally scales it to reach.
void WorldSolver::aim(int i, double tx, double ty, double mix, bool compress, bool stretch,
                      bool uniform) {
    BoneLocal& l = applied_[static_cast<std::size_t>(i)];
    const BoneWorld& w = world_[static_cast<std::size_t>(i)];
    const Mat2 e = parent_of(data_, applied_, world_, i);
    const double det = e.det();
    const double dx = tx - w.x, dy = ty - w.y;
    if (std::abs(det) < 1e-12) return;
    const double ux = (e.d * dx - e.b * dy) / det, uy = (-e.c * dx + e.a * dy) / det;
    if (ux != 0 || uy != 0) {
        double target = std::atan2(uy, ux) / deg - l.shear_x;
        if (l.scale_x < 0) target += 180;
        l.rotation += wrap180(target - l.rotation) * mix;
    }
    const double length = data_.bones[static_cast<std::size_t>(i)].length;
    if ((compress || stretch) && length > 0) {
        const double r = (l.rotation + l.shear_x) * deg;
        const double ax = e.a * std::cos(r) + e.b * std::sin(r);
        const double ay = e.c * std::cos(r) + e.d * std::sin(r);
        const double reach = length * std::abs(l.scale_x) * std::hypot(ax, ay);
        const double dist = std::hypot(dx, dy);
        if (reach > 1e-4 && ((compress && dist < reach) || (stretch && dist > reach))) {
            const double s = (dist / reach - 1) * mix + 1;
            l.scale_x *= s;
            if (uniform) l.scale_y *= s;
        }
    }
    compute(i);
    compute_below(i);
}

// A parent and its child bend at the child's joint so that the child's tip reaches the
// target: the law of cosines gives the parent's angle, then the child aims at the target.
void WorldSolver::two_bone(int parent, int child, double tx, double ty, const IkState& s,
                           bool uniform) {
    const std::size_t pu = static_cast<std::size_t>(parent);
    const std::size_t cu = static_cast<std::size_t>(child);
    BoneLocal& pl = applied_[pu];
    const BoneLocal& cl = applied_[cu];
    auto lengths = [&](double& l1, double& l2) {
        const BoneWorld& p = world_[pu];
        const BoneWorld& c = world_[cu];
        l1 = std::hypot(c.x - p.x, c.y - p.y);
        l2 = data_.bones[cu].length * std::hypot(c.a, c.c);
    };
    double l1, l2;
    lengths(l1, l2);
    const BoneWorld& p = world_[pu];
    double dx = tx - p.x, dy = ty - p.y;
    double d = std::hypot(dx, dy);
    if (l1 < 1e-6) {
        aim(child, tx, ty, s.mix, false, false, false);
        return;
    }
    if (s.stretch && d > l1 + l2 && l1 + l2 > 1e-4) {
        const double k = (d / (l1 + l2) - 1) * s.mix + 1;
        pl.scale_x *= k;
        if (uniform) pl.scale_y *= k;
        compute(parent);
        compute_below(parent);
        lengths(l1, l2);
    } else if (s.softness > 0) {
        // Ease the last `softness` units of reach so the chain never snaps straight.
        const double soft_from = l1 + l2 - s.softness;
        if (d > soft_from)
            d = soft_from + s.softness * (1 - std::exp(-(d - soft_from) / s.softness));
    }
    d = std::clamp(d, std::abs(l1 - l2), l1 + l2);
    const Mat2 e = parent_of(data_, applied_, world_, parent);
    double bend = s.bend_positive ? -1 : 1;
    if (e.det() < 0) bend = -bend;
    double wanted = std::atan2(dy, dx);
    if (d > 1e-9) {
        const double cos_a = std::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0, 1.0);
        wanted += bend * std::acos(cos_a);
    }
    // Turn the parent so that its child's joint lies in the wanted direction.
    const double det = e.det();
    if (std::abs(det) > 1e-12) {
        const double wx = std::cos(wanted), wy = std::sin(wanted);
        const double ux = (e.d * wx - e.b * wy) / det, uy = (-e.c * wx + e.a * wy) / det;
        const Mat2 lp = local_linear(pl);
        const double vx = lp.a * cl.x + lp.b * cl.y, vy = lp.c * cl.x + lp.d * cl.y;
        if (vx != 0 || vy != 0) {
            const double delta = std::atan2(uy, ux) - std::atan2(vy, vx);
            pl.rotation += wrap_pi(delta) / deg * s.mix;
            compute(parent);
            compute_below(parent);
        }
    }
    aim(child, tx, ty, s.mix, false, false, false);
}

void WorldSolver::transform_world(const TransformData& d, const TransformState& s, int i) {
    BoneWorld& w = world_[static_cast<std::size_t>(i)];
    const BoneWorld& t = world_[static_cast<std::size_t>(d.target)];
    const double mr = s.mix[0], mx = s.mix[1], my = s.mix[2];
    const double msx = s.mix[3], msy = s.mix[4], msh = s.mix[5];
    if (mr != 0) {
        double r = d.relative
                       ? std::atan2(t.c, t.a) + d.offset_rotation * deg
                       : std::atan2(t.c, t.a) - std::atan2(w.c, w.a) + d.offset_rotation * deg;
        rotate_world(w, wrap_pi(r) * mr);
    }
    if (mx != 0 || my != 0) {
        const double px = t.a * d.offset_x + t.b * d.offset_y + t.x;
        const double py = t.c * d.offset_x + t.d * d.offset_y + t.y;
        if (d.relative) {
            w.x += px * mx;
            w.y += py * my;
        } else {
            w.x += (px - w.x) * mx;
            w.y += (py - w.y) * my;
        }
    }
    auto scale_axis = [&](double& ax, double& ay, double tx, double ty, double offset, double mix) {
        if (mix == 0) return;
        const double len = std::hypot(ax, ay);
        if (len < 1e-5) return;
        const double want = d.relative ? len * ((std::hypot(tx, ty) - 1 + offset) * mix + 1)
                                       : len + (std::hypot(tx, ty) - len + offset) * mix;
        ax *= want / len;
        ay *= want / len;
    };
    scale_axis(w.a, w.c, t.a, t.c, d.offset_scale_x, msx);
    scale_axis(w.b, w.d, t.b, t.d, d.offset_scale_y, msy);
    if (msh != 0) {
        const double by = std::atan2(w.d, w.b);
        double r = std::atan2(t.d, t.b) - std::atan2(t.c, t.a);
        if (d.relative)
            r = wrap_pi(r - pi / 2 + d.offset_shear_y * deg) * msh + by;
        else
            r = by + (wrap_pi(r - (by - std::atan2(w.c, w.a))) + d.offset_shear_y * deg) * msh;
        const double len = std::hypot(w.b, w.d);
        w.b = std::cos(r) * len;
        w.d = std::sin(r) * len;
    }
    compute_below(i);
}

void WorldSolver::transform_local(const TransformData& d, const TransformState& s, int i) {
    BoneLocal& l = applied_[static_cast<std::size_t>(i)];
    const BoneLocal& t = applied_[static_cast<std::size_t>(d.target)];
    const double mr = s.mix[0], mx = s.mix[1], my = s.mix[2];
    const double msx = s.mix[3], msy = s.mix[4], msh = s.mix[5];
    if (d.relative) {
        l.rotation += (t.rotation + d.offset_rotation) * mr;
        l.x += (t.x + d.offset_x) * mx;
        l.y += (t.y + d.offset_y) * my;
        l.scale_x *= (t.scale_x - 1 + d.offset_scale_x) * msx + 1;
        l.scale_y *= (t.scale_y - 1 + d.offset_scale_y) * msy + 1;
        l.shear_y += (t.shear_y + d.offset_shear_y) * msh;
    } else {
        l.rotation += wrap180(t.rotation + d.offset_rotation - l.rotation) * mr;
        l.x += (t.x + d.offset_x - l.x) * mx;
        l.y += (t.y + d.offset_y - l.y) * my;
        l.scale_x += (t.scale_x - l.scale_x + d.offset_scale_x) * msx;
        l.scale_y += (t.scale_y - l.scale_y + d.offset_scale_y) * msy;
        l.shear_y += wrap180(t.shear_y + d.offset_shear_y - l.shear_y) * msh;
    }
    compute(i);
    compute_below(i);
}

void update_world(const SkeletonData& data, const Pose& pose, const Activity& active,
                  const AttachmentSet& attachments, PhysicsRun* physics,
                  std::vector<BoneLocal>& applied, std::vector<BoneWorld>& world) {
    applied = pose.bones;
    world.resize(data.bones.size());
    WorldSolver solver(data, applied, world);
    for (std::size_t i = 0; i < data.bones.size(); ++i) solver.compute(static_cast<int>(i));
    if (physics) {
        // A reset starts a body afresh from the pose it finds.
        for (int r : physics->resets)
            for (std::size_t i = 0; i < physics->bodies.size(); ++i)
                if (r < 0 || r == static_cast<int>(i)) physics->bodies[i] = {};
        physics->resets.clear();
    }
    auto on = [&](int bone) { return active.bones[static_cast<std::size_t>(bone)]; };
    for (const ConstraintRef& c : data.constraint_order) {
        const std::size_t ci = static_cast<std::size_t>(c.index);
        switch (c.kind) {
            case ConstraintKind::Ik:
                if (active.ik[ci] && on(data.ik[ci].target)) solver.ik(data.ik[ci], pose.ik[ci]);
                break;
            case ConstraintKind::Transform:
                if (active.transforms[ci] && on(data.transforms[ci].target))
                    solver.transform(data.transforms[ci], pose.transforms[ci]);
                break;
            case ConstraintKind::Path:
                if (active.paths[ci] &&
                    on(data.slots[static_cast<std::size_t>(data.paths[ci].target)].bone))
                    solver.path(data.paths[ci], pose.paths[ci], pose, attachments);
                break;
            case ConstraintKind::Physics:
                if (physics && active.physics[ci] && on(data.physics[ci].bone))
                    solver.physics(data.physics[ci], pose.physics[ci], physics->bodies[ci],
                                   physics->seconds);
                break;
        }
    }
    if (physics) physics->seconds = 0;
}

}  // namespace lt::skel
