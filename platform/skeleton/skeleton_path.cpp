// Path constraints: bones placed along the Bézier path a slot shows, spaced by one of four rules
// and turned along its tangent or towards the next bone.

#include <algorithm>
#include <cmath>

#include "platform/skeleton/skeleton_solver.h"

namespace lt::skel {
namespace {

constexpr int samples = 32;  // chords per curve when the path is measured

// The posed path: its curves in world space, measured along their length.
class PosedPath {
public:
    PosedPath(const AttachmentData& att, const std::vector<Point>& vertices) : att_(att) {
        const std::size_t n = vertices.size();
        const std::size_t points = n / 3;
        const std::size_t curves = att.closed ? points : points - 1;
        for (std::size_t c = 0; c < curves; ++c)
            curves_.push_back({vertices[3 * c + 1], vertices[3 * c + 2], vertices[(3 * c + 3) % n],
                               vertices[(3 * c + 4) % n]});
        // Cumulative lengths: measured chord by chord, or the file's setup lengths.
        chords_.reserve(curves * samples);
        double along = 0;
        for (std::size_t c = 0; c < curves; ++c) {
            Point prev = curves_[c].p0;
            for (int k = 1; k <= samples; ++k) {
                const Point q = at(c, static_cast<double>(k) / samples);
                along += std::hypot(q.x - prev.x, q.y - prev.y);
                chords_.push_back(along);
                prev = q;
            }
            ends_.push_back(att.constant_speed
                                ? along
                                : std::max(att.lengths[c], ends_.empty() ? 0.0 : ends_.back()));
        }
    }

    double length() const { return ends_.empty() ? 0 : ends_.back(); }

    // The point at `distance` from the start and the tangent's angle there (radians). An open
    // path goes on straight beyond its ends; a closed one wraps around.
    void locate(double distance, Point& p, double& angle) const {
        const double total = length();
        if (att_.closed && total > 0) {
            distance = std::fmod(distance, total);
            if (distance < 0) distance += total;
        }
        if (distance <= 0 || distance >= total) {
            const bool start = distance <= 0 || total <= 0;
            const std::size_t c = start ? 0 : curves_.size() - 1;
            angle = tangent(c, start ? 0 : 1);
            const Point e = start ? curves_[c].p0 : curves_[c].p1;
            const double beyond = start ? distance : distance - total;
            p = {e.x + std::cos(angle) * beyond, e.y + std::sin(angle) * beyond};
            return;
        }
        const std::size_t c = static_cast<std::size_t>(
            std::upper_bound(ends_.begin(), ends_.end(), distance) - ends_.begin());
        const std::size_t curve = std::min(c, curves_.size() - 1);
        const double from = curve == 0 ? 0 : ends_[curve - 1];
        if (!att_.constant_speed) {
            // The curve's own parameter, in proportion to its share of the setup length.
            const double span = ends_[curve] - from;
            const double t = span > 0 ? (distance - from) / span : 0;
            p = at(curve, t);
            angle = tangent(curve, t);
            return;
        }
        // Between two measured chords: along the chord, with the curve's tangent there.
        const auto first = chords_.begin() + static_cast<long>(curve * samples);
        const long k =
            std::min<long>(std::lower_bound(first, first + samples, distance) - first, samples - 1);
        const double k0 = k == 0 ? from : first[k - 1];
        const double f = first[k] > k0 ? (distance - k0) / (first[k] - k0) : 0;
        const double t0 = static_cast<double>(k) / samples,
                     t1 = static_cast<double>(k + 1) / samples;
        const Point a = at(curve, t0), b = at(curve, t1);
        p = {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
        angle = tangent(curve, t0 + (t1 - t0) * f);
    }

private:
    struct Curve {
        Point p0, c1, c2, p1;
    };

    Point at(std::size_t c, double t) const {
        const Curve& k = curves_[c];
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
        return {a * k.p0.x + b * k.c1.x + d * k.c2.x + e * k.p1.x,
                a * k.p0.y + b * k.c1.y + d * k.c2.y + e * k.p1.y};
    }

    // The direction of travel; where the curve stands still (a handle on its point) the
    // direction a little further in, or the chord's.
    double tangent(std::size_t c, double t) const {
        const Curve& k = curves_[c];
        for (double tt : {t, std::clamp(t, 1e-3, 1 - 1e-3)}) {
            const double u = 1 - tt;
            const double dx = 3 * u * u * (k.c1.x - k.p0.x) + 6 * u * tt * (k.c2.x - k.c1.x) +
                              3 * tt * tt * (k.p1.x - k.c2.x);
            const double dy = 3 * u * u * (k.c1.y - k.p0.y) + 6 * u * tt * (k.c2.y - k.c1.y) +
                              3 * tt * tt * (k.p1.y - k.c2.y);
            if (std::hypot(dx, dy) > 1e-9) return std::atan2(dy, dx);
        }
        return std::atan2(k.p1.y - k.p0.y, k.p1.x - k.p0.x);
    }

    const AttachmentData& att_;
    std::vector<Curve> curves_;
    std::vector<double> chords_;  // per curve, the distance at the end of each chord
    std::vector<double> ends_;    // the distance at the end of each curve
};

}  // namespace

void WorldSolver::path(const PathData& d, const PathState& s, const Pose& pose,
                       const AttachmentSet& attachments) {
    const SlotState& slot = pose.slots[static_cast<std::size_t>(d.target)];
    const AttachmentData* att = attachments.get(slot.attachment);
    if (!att || att->kind != AttachmentKind::Path) return;
    std::vector<Point> vertices;
    const int slot_bone = data_.slots[static_cast<std::size_t>(d.target)].bone;
    world_vertices(*att, world_[static_cast<std::size_t>(slot_bone)], world_,
                   slot_deform(slot, *att), vertices);
    const PosedPath path(*att, vertices);
    const double total = path.length();

    // Where each bone goes along the path, and where the one after the last would.
    const std::size_t n = d.bones.size();
    std::vector<double> lengths(n), at(n + 1);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const BoneWorld& w = world_[static_cast<std::size_t>(d.bones[i])];
        lengths[i] =
            data_.bones[static_cast<std::size_t>(d.bones[i])].length * std::hypot(w.a, w.c);
        sum += lengths[i];
    }
    at[0] = d.position_mode == PositionMode::Fixed ? s.position : s.position * total;
    for (std::size_t i = 0; i < n; ++i) {
        double space = 0;
        switch (d.spacing_mode) {
            case SpacingMode::Length:
                space = lengths[i] + s.spacing;
                break;
            case SpacingMode::Fixed:
                space = s.spacing;
                break;
            case SpacingMode::Percent:
                space = s.spacing * total;
                break;
            case SpacingMode::Proportional:
                space = sum > 0 ? s.spacing * total * lengths[i] / sum : 0;
                break;
        }
        at[i + 1] = at[i] + space;
    }

    const bool chain = d.rotate_mode != RotateMode::Tangent;
    for (std::size_t i = 0; i < n; ++i) {
        BoneWorld& w = world_[static_cast<std::size_t>(d.bones[i])];
        Point p;
        double angle = 0;
        path.locate(at[i], p, angle);
        w.x += (p.x - w.x) * s.mix_x;
        w.y += (p.y - w.y) * s.mix_y;
        if (s.mix_rotate != 0) {
            if (chain) {
                // Towards where the next bone sits on the path.
                Point next;
                double next_angle = 0;
                path.locate(at[i + 1], next, next_angle);
                const double dx = next.x - w.x, dy = next.y - w.y, reach = std::hypot(dx, dy);
                if (reach > 1e-9) angle = std::atan2(dy, dx);
                // Its length now: a parent scaled before it has scaled it too.
                const double length = data_.bones[static_cast<std::size_t>(d.bones[i])].length *
                                      std::hypot(w.a, w.c);
                if (d.rotate_mode == RotateMode::ChainScale && length > 1e-6) {
                    const double k = 1 + (reach / length - 1) * s.mix_rotate;
                    w.a *= k;
                    w.c *= k;
                }
            }
            rotate_world(
                w, wrap_pi(angle + d.offset_rotation * deg - std::atan2(w.c, w.a)) * s.mix_rotate);
        }
        compute_below(d.bones[i]);
    }
}

}  // namespace lt::skel
