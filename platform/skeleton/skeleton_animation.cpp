// Timelines: curve evaluation, applying an animation to a pose, its events, and blending poses.

#include <algorithm>
#include <cmath>

#include "platform/skeleton/skeleton_pose.h"

namespace lt::skel {
namespace {

// Evaluates keyed timelines at a given time and writes the results into a Pose. setup_pose must
// run first: it sizes the pose's lists and fills in the rest values, while apply_animation only
// indexes them and leaves alone whatever has no key yet. Timeline::value picks the key segment and
// hands curved ones to Bezier; deforms go through Timeline::fraction instead. Events and physics
// resets belong to a time window rather than a moment, so collect_events and collect_resets gather
// them separately. blend_poses then mixes two finished poses.
double wrap180(double degrees) {
    // fmod keeps the sign of its input and leaves a magnitude below 360, so one correction either
    // way is enough: 350 becomes -10 and -190 becomes 170. Exactly 180 and -180 stay as they are.
    degrees = std::fmod(degrees, 360.0);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace

// Turns the end points and two handles into polynomial coefficients, so that time is ((xa_ * u +
// xb_) * u + xc_) * u + t1_ and the value has the same form. With times 0, 0.25, 0.75 and 1 this
// gives xc_ = 0.75, xb_ = 0.75 and xa_ = -0.5, which add up to 1 at u = 1.
Bezier::Bezier(double t1, double v1, double cx1, double cy1, double cx2, double cy2, double t2,
               double v2)
    : t1_(t1), t2_(t2), v1_(v1), v2_(v2) {
    xc_ = 3 * (cx1 - t1);
    xb_ = 3 * (cx2 - 2 * cx1 + t1);
    xa_ = t2 - t1 + 3 * (cx1 - cx2);
    yc_ = 3 * (cy1 - v1);
    yb_ = 3 * (cy2 - 2 * cy1 + v1);
    ya_ = v2 - v1 + 3 * (cy1 - cy2);
    // Samples time at evenly spaced u, both ends included, so value_at can find its bracket by
    // scanning. The scan needs samples that never decrease, which holds while both handle times
    // lie between t1 and t2; read_curves clamps them to that range.
    for (int k = 0; k <= steps; ++k) {
        const double u = static_cast<double>(k) / steps;
        xs_[k] = ((xa_ * u + xb_) * u + xc_) * u + t1_;
    }
}

double Bezier::value_at(double t) const {
    // Outside the segment the end values are returned exactly. These two tests also catch a
    // segment of zero length, so the solver below always has t2_ > t1_.
    if (t <= t1_) return v1_;
    if (t >= t2_) return v2_;
    // The scan stops at the last step at the latest, which keeps xs_[k + 1] inside the table.
    int k = 0;
    while (k + 1 < steps && xs_[k + 1] <= t) ++k;
    // Solve x(s) = t inside the step's bracket: Newton from the linear guess, bisecting whenever
    // a step would leave the bracket.
    double lo = static_cast<double>(k) / steps, hi = static_cast<double>(k + 1) / steps;
    const double span = xs_[k + 1] - xs_[k];
    // Where two neighbouring samples are equal there is nothing to interpolate, and dividing by
    // the span would fail, so the search starts at the lower edge.
    double s = span > 0 ? lo + (t - xs_[k]) / span / steps : lo;
    // The tolerance scales with the segment's length: a segment of 2 seconds is solved to within
    // 2e-10 seconds. The loop limit ends the search even if rounding keeps the error above that.
    const double tolerance = 1e-10 * (t2_ - t1_);
    for (int i = 0; i < 40; ++i) {
        const double err = ((xa_ * s + xb_) * s + xc_) * s + t1_ - t;
        if (std::abs(err) <= tolerance) break;
        // Time rises with s, so a positive error means s lies past the solution and becomes the
        // upper edge; otherwise it becomes the lower one. The solution stays inside the bracket on
        // every pass.
        if (err > 0)
            hi = s;
        else
            lo = s;
        // This is the derivative of the time polynomial. Where it is not positive, next is set to
        // -1, which is below any lo and so forces the bisection.
        const double slope = (3 * xa_ * s + 2 * xb_) * s + xc_;
        double next = slope > 0 ? s - err / slope : -1;
        if (next <= lo || next >= hi) next = (lo + hi) / 2;
        s = next;
    }
    return ((ya_ * s + yb_) * s + yc_) * s + v1_;
}

// Finds the last key at or before the time, or -1 if the time precedes the first key or there are
// no keys. With keys at 0, 1, 1 and 2, time 1 gives index 2, so the last of several equal keys
// wins.
int Timeline::key_at(double time) const {
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return static_cast<int>(it - times.begin()) - 1;
}

// Evaluates channel i, where key k's channels sit together from values[k * width]. It needs at
// least one key and a time not before the first: an earlier time lands on the first segment, and a
// linear one would extrapolate backwards. apply_animation skips timelines in that state.
double Timeline::value(double time, int i) const {
    const int k = std::max(0, key_at(time));
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t ku = static_cast<std::size_t>(k);
    const double v0 = values[ku * w + static_cast<std::size_t>(i)];
    // The last key has no following segment, so its value holds from then on.
    if (ku + 1 >= times.size()) return v0;
    switch (curves[ku]) {
        case CurveType::Stepped:
            return v0;
        case CurveType::Bezier:
            // Each channel has a curve of its own, stored one after another: if bezier_first is 6
            // for this key, channel 2 uses beziers[8].
            return beziers[static_cast<std::size_t>(bezier_first[ku] + i)].value_at(time);
        case CurveType::Linear:
            break;
    }
    const double t0 = times[ku], t1 = times[ku + 1];
    const double v1 = values[(ku + 1) * w + static_cast<std::size_t>(i)];
    // Keys of 10 at time 1 and 20 at time 3 give 12.5 at time 1.5. The comparison keeps two keys
    // at the same time from causing a division by zero.
    return t1 > t0 ? lerp(v0, v1, (time - t0) / (t1 - t0)) : v1;
}

// Gives the progress from key k to the next one, for deform keys, whose data is a whole list
// rather than a few channels. Stepped segments and the last key return 0, which keeps key k's
// shape. A curve runs from 0 to 1 but may pass outside that range in between, as its handle values
// are not clamped. k must not be negative.
double Timeline::fraction(double time, int k) const {
    const std::size_t ku = static_cast<std::size_t>(k);
    if (ku + 1 >= times.size()) return 0;
    switch (curves[ku]) {
        case CurveType::Stepped:
            return 0;
        case CurveType::Bezier:
            return beziers[static_cast<std::size_t>(bezier_first[ku])].value_at(time);
        case CurveType::Linear:
            break;
    }
    const double t0 = times[ku], t1 = times[ku + 1];
    return t1 > t0 ? std::clamp((time - t0) / (t1 - t0), 0.0, 1.0) : 1.0;
}

// Overwrites every part of the pose, so a pose can be reused from frame to frame without carrying
// old values over. The attachments list must hold an entry for each slot, since it is indexed
// without a check.
void setup_pose(const SkeletonData& data, const std::vector<int>& attachments, Pose& pose) {
    pose.bones.resize(data.bones.size());
    for (std::size_t i = 0; i < data.bones.size(); ++i) pose.bones[i] = data.bones[i].setup;
    pose.slots.resize(data.slots.size());
    pose.draw_order.resize(data.slots.size());
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        SlotState& s = pose.slots[i];
        s.color = data.slots[i].color;
        s.attachment = attachments[i];
        // No deform is marked by -1, and the offsets are dropped with it, so a shape from an
        // earlier use of this pose cannot reach the attachment set here.
        s.deform_for = -1;
        s.deform.clear();
        pose.draw_order[i] = static_cast<int>(i);
    }
    pose.ik.resize(data.ik.size());
    for (std::size_t i = 0; i < data.ik.size(); ++i) {
        const IkData& d = data.ik[i];
        pose.ik[i] = {d.mix, d.softness, d.bend_positive, d.compress, d.stretch};
    }
    pose.transforms.resize(data.transforms.size());
    for (std::size_t i = 0; i < data.transforms.size(); ++i)
        std::copy(std::begin(data.transforms[i].mix), std::end(data.transforms[i].mix),
                  pose.transforms[i].mix);
    pose.paths.resize(data.paths.size());
    for (std::size_t i = 0; i < data.paths.size(); ++i) {
        const PathData& d = data.paths[i];
        pose.paths[i] = {d.position, d.spacing, d.mix_rotate, d.mix_x, d.mix_y};
    }
    pose.physics.resize(data.physics.size());
    for (std::size_t i = 0; i < data.physics.size(); ++i) pose.physics[i] = data.physics[i].setup;
}

namespace {

// Returns a reference so that apply_physics can write any of the fields through one assignment.
// Kinds without a case of their own, PhysicsMix among them, select mix.
double& physics_value(PhysicsValues& v, TimelineKind kind) {
    switch (kind) {
        case TimelineKind::PhysicsInertia:
            return v.inertia;
        case TimelineKind::PhysicsStrength:
            return v.strength;
        case TimelineKind::PhysicsDamping:
            return v.damping;
        case TimelineKind::PhysicsMass:
            return v.mass_inverse;
        case TimelineKind::PhysicsWind:
            return v.wind;
        case TimelineKind::PhysicsGravity:
            return v.gravity;
        default:
            return v.mix;
    }
}

// A physics value keyed for one constraint, or for every constraint that takes it globally.
void apply_physics(const SkeletonData& data, const Timeline& tl, double time, Pose& pose) {
    double value = tl.value(time, 0);
    // Mass is keyed directly but the pose holds its inverse: a key of 4 stores 0.25. Masses of
    // 1e-6 or less, zero and negatives included, give 1e6, the value the division reaches at that
    // limit.
    if (tl.kind == TimelineKind::PhysicsMass) value = value > 1e-6 ? 1 / value : 1e6;
    // The index into global is the kind's distance from PhysicsInertia, so the order of the
    // physics kinds in the enumeration must match the order of those flags.
    const std::size_t which =
        static_cast<std::size_t>(tl.kind) - static_cast<std::size_t>(TimelineKind::PhysicsInertia);
    for (std::size_t i = 0; i < data.physics.size(); ++i)
        if (tl.target == static_cast<int>(i) || (tl.target < 0 && data.physics[i].global[which]))
            physics_value(pose.physics[i], tl.kind) = value;
}

}  // namespace

namespace {

// The attachment shown at this moment decides whether the deform applies, so attachment keys have
// to be applied earlier in the same pass. The test uses deform_source, so an attachment that takes
// its deform from another one follows that one's timeline. On a mismatch the slot is left
// untouched.
void apply_deform(const Timeline& tl, double time, int k, const AttachmentSet& attachments,
                  SlotState& slot) {
    const AttachmentData* shown = attachments.get(slot.attachment);
    if (!shown || shown->deform_source != tl.attachment) return;
    const std::vector<float>& a = tl.deforms[static_cast<std::size_t>(k)];
    // Records which attachment the offsets belong to; blend_poses compares this before mixing two
    // deforms.
    slot.deform_for = tl.attachment;
    if (static_cast<std::size_t>(k) + 1 >= tl.times.size()) {
        slot.deform = a;
        return;
    }
    const std::vector<float>& b = tl.deforms[static_cast<std::size_t>(k) + 1];
    const float f = static_cast<float>(tl.fraction(time, k));
    // Both keys must hold lists of the same length, because b is read up to the size of a.
    // read_deform_timelines expands every key to the full size for this reason.
    slot.deform.resize(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) slot.deform[i] = a[i] + (b[i] - a[i]) * f;
}

}  // namespace

// Computes each property from the setup value and the key, not from what the pose already holds,
// so applying the same time twice does not add up. Timelines run in list order, and where two of
// them set the same property the later one wins.
void apply_animation(const SkeletonData& data, const AnimationData& animation, double time,
                     const AttachmentSet& attachments, const AttachmentFinder& find, Pose& pose) {
    for (const Timeline& tl : animation.timelines) {
        // Before its first key a timeline leaves the pose as it was, whether that came from the
        // setup or from another animation. The test also guarantees that key_at is not negative,
        // which the casts to an index below depend on.
        if (tl.times.empty() || time < tl.times.front()) continue;
        // A negative target is raised to 0 only for indexing. apply_physics reads tl.target
        // itself, because there a negative value means every constraint with the matching global
        // flag.
        const std::size_t target = static_cast<std::size_t>(std::max(0, tl.target));
        switch (tl.kind) {
            case TimelineKind::Rotate:
                // Rotation keys are offsets from the setup: a setup of 30 and a key of 15 give 45.
                // Translation and shear work the same way.
                pose.bones[target].rotation = data.bones[target].setup.rotation + tl.value(time, 0);
                break;
            case TimelineKind::Translate:
                pose.bones[target].x = data.bones[target].setup.x + tl.value(time, 0);
                pose.bones[target].y = data.bones[target].setup.y + tl.value(time, 1);
                break;
            case TimelineKind::TranslateX:
                pose.bones[target].x = data.bones[target].setup.x + tl.value(time, 0);
                break;
            case TimelineKind::TranslateY:
                pose.bones[target].y = data.bones[target].setup.y + tl.value(time, 0);
                break;
            case TimelineKind::Scale:
                // Scale keys are factors: a setup of 2 and a key of 1.5 give 3. The neutral key is
                // therefore 1, not 0.
                pose.bones[target].scale_x = data.bones[target].setup.scale_x * tl.value(time, 0);
                pose.bones[target].scale_y = data.bones[target].setup.scale_y * tl.value(time, 1);
                break;
            case TimelineKind::ScaleX:
                pose.bones[target].scale_x = data.bones[target].setup.scale_x * tl.value(time, 0);
                break;
            case TimelineKind::ScaleY:
                pose.bones[target].scale_y = data.bones[target].setup.scale_y * tl.value(time, 0);
                break;
            case TimelineKind::Shear:
                pose.bones[target].shear_x = data.bones[target].setup.shear_x + tl.value(time, 0);
                pose.bones[target].shear_y = data.bones[target].setup.shear_y + tl.value(time, 1);
                break;
            case TimelineKind::ShearX:
                pose.bones[target].shear_x = data.bones[target].setup.shear_x + tl.value(time, 0);
                break;
            case TimelineKind::ShearY:
                pose.bones[target].shear_y = data.bones[target].setup.shear_y + tl.value(time, 0);
                break;
            case TimelineKind::Inherit:
                pose.bones[target].inherit = tl.inherits[static_cast<std::size_t>(tl.key_at(time))];
                break;
            case TimelineKind::Rgba:
            case TimelineKind::Rgba2: {
                Rgba& c = pose.slots[target].color;
                // Colour keys replace the setup colour instead of adjusting it. An Rgba2 timeline
                // has more channels than these four, and the rest are not applied.
                c = {static_cast<float>(tl.value(time, 0)), static_cast<float>(tl.value(time, 1)),
                     static_cast<float>(tl.value(time, 2)), static_cast<float>(tl.value(time, 3))};
                break;
            }
            case TimelineKind::Rgb:
            case TimelineKind::Rgb2: {
                Rgba& c = pose.slots[target].color;
                // Alpha is left alone here so that a separate Alpha timeline on the same slot
                // keeps its effect.
                c.r = static_cast<float>(tl.value(time, 0));
                c.g = static_cast<float>(tl.value(time, 1));
                c.b = static_cast<float>(tl.value(time, 2));
                break;
            }
            case TimelineKind::Alpha:
                pose.slots[target].color.a = static_cast<float>(tl.value(time, 0));
                break;
            case TimelineKind::Attachment: {
                const std::string& name = tl.names[static_cast<std::size_t>(tl.key_at(time))];
                // An empty name means that nothing is shown, stored as -1. Other names are
                // resolved through find on each call.
                pose.slots[target].attachment =
                    name.empty() ? -1 : find(static_cast<int>(target), name);
                break;
            }
            case TimelineKind::Deform:
                apply_deform(tl, time, tl.key_at(time), attachments, pose.slots[target]);
                break;
            case TimelineKind::DrawOrder: {
                const std::vector<int>& order =
                    tl.orders[static_cast<std::size_t>(tl.key_at(time))];
                // An empty list stands for the setup order, so the order is rebuilt as 0, 1, 2 and
                // so on.
                if (order.empty()) {
                    for (std::size_t i = 0; i < pose.draw_order.size(); ++i)
                        pose.draw_order[i] = static_cast<int>(i);
                } else {
                    pose.draw_order = order;
                }
                break;
            }
            case TimelineKind::Event:
                break;
            case TimelineKind::Ik: {
                IkState& s = pose.ik[target];
                s.mix = tl.value(time, 0);
                s.softness = tl.value(time, 1);
                // Mix and softness move smoothly between keys, but the flags switch at the key. A
                // value of 5 sets bend_positive and stretch and clears compress.
                const std::uint8_t f = tl.flags[static_cast<std::size_t>(tl.key_at(time))];
                s.bend_positive = (f & 1) != 0;
                s.compress = (f & 2) != 0;
                s.stretch = (f & 4) != 0;
                break;
            }
            case TimelineKind::Transform:
                for (int i = 0; i < 6; ++i) pose.transforms[target].mix[i] = tl.value(time, i);
                break;
            case TimelineKind::PathPosition:
                pose.paths[target].position = tl.value(time, 0);
                break;
            case TimelineKind::PathSpacing:
                pose.paths[target].spacing = tl.value(time, 0);
                break;
            case TimelineKind::PathMix: {
                PathState& p = pose.paths[target];
                p.mix_rotate = tl.value(time, 0);
                p.mix_x = tl.value(time, 1);
                p.mix_y = tl.value(time, 2);
                break;
            }
            case TimelineKind::PhysicsInertia:
            case TimelineKind::PhysicsStrength:
            case TimelineKind::PhysicsDamping:
            case TimelineKind::PhysicsMass:
            case TimelineKind::PhysicsWind:
            case TimelineKind::PhysicsGravity:
            case TimelineKind::PhysicsMix:
                apply_physics(data, tl, time, pose);
                break;
            case TimelineKind::PhysicsReset:
                break;
        }
    }
}

// Takes keys after from and up to and including to, so adjoining windows report each key once: a
// key at 0.5 falls in the window 0 to 0.5, not in 0.5 to 1. A key at time 0 needs a from below 0.
// Results are appended and the list is not cleared.
void collect_events(const AnimationData& animation, double from, double to,
                    std::vector<int>& events) {
    for (const Timeline& tl : animation.timelines) {
        if (tl.kind != TimelineKind::Event) continue;
        for (std::size_t k = 0; k < tl.times.size(); ++k) {
            const double t = tl.times[k];
            if (t > from && t <= to) events.push_back(tl.events[k]);
        }
    }
}

// Uses the same window rule as collect_events. Each matching key adds its timeline's target, so a
// target can appear more than once.
void collect_resets(const AnimationData& animation, double from, double to,
                    std::vector<int>& resets) {
    for (const Timeline& tl : animation.timelines) {
        if (tl.kind != TimelineKind::PhysicsReset) continue;
        for (double t : tl.times)
            if (t > from && t <= to) resets.push_back(tl.target);
    }
}

// Moves from a at t = 0 to b at t = 1. What cannot be interpolated comes from b whatever t is. out
// may be the same object as b, but not a, whose deforms are still read after out has been written.
// a needs at least as many entries as b in every list.
void blend_poses(const Pose& a, const Pose& b, double t, Pose& out) {
    out.bones.resize(b.bones.size());
    for (std::size_t i = 0; i < b.bones.size(); ++i) {
        const BoneLocal& p = a.bones[i];
        const BoneLocal& q = b.bones[i];
        BoneLocal& o = out.bones[i];
        o.x = lerp(p.x, q.x, t);
        o.y = lerp(p.y, q.y, t);
        // Turns the short way round: from 350 to 10 the difference of -340 wraps to 20, so halfway
        // is 360. The result is not brought back into a fixed range.
        o.rotation = p.rotation + wrap180(q.rotation - p.rotation) * t;
        o.scale_x = lerp(p.scale_x, q.scale_x, t);
        o.scale_y = lerp(p.scale_y, q.scale_y, t);
        o.shear_x = lerp(p.shear_x, q.shear_x, t);
        o.shear_y = lerp(p.shear_y, q.shear_y, t);
        o.inherit = q.inherit;
    }
    out.slots.resize(b.slots.size());
    for (std::size_t i = 0; i < b.slots.size(); ++i) {
        const SlotState& p = a.slots[i];
        const SlotState& q = b.slots[i];
        SlotState& o = out.slots[i];
        const float f = static_cast<float>(t);
        o.color = {p.color.r + (q.color.r - p.color.r) * f, p.color.g + (q.color.g - p.color.g) * f,
                   p.color.b + (q.color.b - p.color.b) * f,
                   p.color.a + (q.color.a - p.color.a) * f};
        o.attachment = q.attachment;
        if (&o != &q) {
            o.deform_for = q.deform_for;
            o.deform = q.deform;
        }
        // A deformed mesh eases into the other pose's shape: from the same deform, or from its
        // undeformed setup shape when the other pose keeps the same attachment undeformed.
        if (p.deform_for >= 0 && p.attachment == q.attachment) {
            // By now o.deform holds b's offsets, whether copied or because out is b, so reading
            // from o works in both cases.
            if (q.deform_for == p.deform_for && q.deform.size() == p.deform.size()) {
                for (std::size_t k = 0; k < p.deform.size(); ++k)
                    o.deform[k] = p.deform[k] + (o.deform[k] - p.deform[k]) * f;
            } else if (q.deform_for < 0) {
                // Offsets of zero mean the undeformed shape, so fading to it only scales a's
                // offsets down: 8 at a quarter of the way becomes 6.
                o.deform_for = p.deform_for;
                o.deform.resize(p.deform.size());
                for (std::size_t k = 0; k < p.deform.size(); ++k)
                    o.deform[k] = p.deform[k] * (1 - f);
            }
        }
    }
    if (&out != &b) out.draw_order = b.draw_order;
    out.ik.resize(b.ik.size());
    for (std::size_t i = 0; i < b.ik.size(); ++i) {
        // Copying the whole state first takes the bend, compress and stretch flags from b; only
        // the two numbers are then mixed.
        out.ik[i] = b.ik[i];
        out.ik[i].mix = lerp(a.ik[i].mix, b.ik[i].mix, t);
        out.ik[i].softness = lerp(a.ik[i].softness, b.ik[i].softness, t);
    }
    out.transforms.resize(b.transforms.size());
    for (std::size_t i = 0; i < b.transforms.size(); ++i)
        for (int k = 0; k < 6; ++k)
            out.transforms[i].mix[k] = lerp(a.transforms[i].mix[k], b.transforms[i].mix[k], t);
    out.paths.resize(b.paths.size());
    for (std::size_t i = 0; i < b.paths.size(); ++i) {
        const PathState& p = a.paths[i];
        const PathState& q = b.paths[i];
        out.paths[i] = {lerp(p.position, q.position, t), lerp(p.spacing, q.spacing, t),
                        lerp(p.mix_rotate, q.mix_rotate, t), lerp(p.mix_x, q.mix_x, t),
                        lerp(p.mix_y, q.mix_y, t)};
    }
    out.physics.resize(b.physics.size());
    for (std::size_t i = 0; i < b.physics.size(); ++i) {
        const PhysicsValues& p = a.physics[i];
        const PhysicsValues& q = b.physics[i];
        // The inverse mass is mixed, not the mass: halfway between masses 1 and 4 the inverse is
        // 0.625, which is a mass of 1.6.
        out.physics[i] = {lerp(p.inertia, q.inertia, t), lerp(p.strength, q.strength, t),
                          lerp(p.damping, q.damping, t), lerp(p.mass_inverse, q.mass_inverse, t),
                          lerp(p.wind, q.wind, t),       lerp(p.gravity, q.gravity, t),
                          lerp(p.mix, q.mix, t)};
    }
}

}  // namespace lt::skel
