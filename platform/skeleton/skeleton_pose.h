#pragma once
// A skeleton's pose: the animated state of its bones, slots and constraints, applied from the
// timelines of an animation, blended between two animations, turned into world transforms (with
// the IK and transform constraints) and into the triangles that draw it.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace lt::skel {

struct SlotState {
    Rgba color;
    int attachment = -1;  // see AttachmentSet
    int deform_for = -1;  // the deform source `deform` belongs to, -1 for none
    std::vector<float> deform;
};

struct IkState {
    double mix = 1, softness = 0;
    bool bend_positive = true, compress = false, stretch = false;
};

struct TransformState {
    double mix[6] = {1, 1, 1, 1, 1, 1};
};

struct PathState {
    double position = 0, spacing = 0;
    double mix_rotate = 1, mix_x = 1, mix_y = 1;
};

struct Pose {
    std::vector<BoneLocal> bones;
    std::vector<SlotState> slots;
    std::vector<int> draw_order;  // slot indices, back to front
    std::vector<IkState> ik;
    std::vector<TransformState> transforms;
    std::vector<PathState> paths;
    std::vector<PhysicsValues> physics;
};

// What a physics constraint carries from one frame to the next: the offsets of the simulated
// bone from its unconstrained pose with their speeds, and where the unconstrained bone was.
struct PhysicsBody {
    bool started = false;                   // false until the first update, and after a reset
    double pending = 0;                     // seconds not simulated yet (less than one step)
    double last_x = 0, last_y = 0;          // the bone's origin at the last update
    double last_tip_x = 0, last_tip_y = 0;  // its tip
    double x = 0, y = 0, vx = 0, vy = 0;    // translation offset (skeleton units) and speed
    double angle = 0, spin = 0;             // rotation offset (radians) and speed
    double stretch = 0, stretch_speed = 0;  // scale offset (fraction of the length) and speed
};

// The simulation an instance runs: one body per physics constraint, the seconds to simulate
// in this update and the resets asked for since the last one (-1 resets every constraint).
struct PhysicsRun {
    std::vector<PhysicsBody> bodies;
    double seconds = 0;
    std::vector<int> resets;
};

// Which bones and constraints are on with the chosen skins.
struct Activity {
    std::vector<bool> bones, ik, transforms, paths, physics;
};

// The attachments an instance can show: the file's, then its own made at run time.
class AttachmentSet {
public:
    AttachmentSet(const SkeletonData& data, const std::vector<AttachmentData>& runtime)
        : data_(data), runtime_(runtime) {}
    const AttachmentData* get(int index) const {
        const int n = static_cast<int>(data_.attachments.size());
        if (index < 0) return nullptr;
        if (index < n) return &data_.attachments[static_cast<std::size_t>(index)];
        const std::size_t r = static_cast<std::size_t>(index - n);
        return r < runtime_.size() ? &runtime_[r] : nullptr;
    }

private:
    const SkeletonData& data_;
    const std::vector<AttachmentData>& runtime_;
};

// Finds an attachment of a slot by name through the instance's skins; -1 when none has it.
using AttachmentFinder = std::function<int(int slot, std::string_view name)>;

// The setup pose, with each slot showing `attachments[slot]`.
void setup_pose(const SkeletonData& data, const std::vector<int>& attachments, Pose& pose);

// Applies an animation at `time` seconds (wrapped or clamped by the caller) on top of `pose`:
// every keyed property takes the animation's value; unkeyed ones keep theirs.
void apply_animation(const SkeletonData& data, const AnimationData& animation, double time,
                     const AttachmentSet& attachments, const AttachmentFinder& find, Pose& pose);

// Events keyed in (from, to] seconds, in key order; `from` below 0 includes a key at 0.
void collect_events(const AnimationData& animation, double from, double to,
                    std::vector<int>& events);
// Physics resets keyed in the same span: the constraint, or -1 for every one.
void collect_resets(const AnimationData& animation, double from, double to,
                    std::vector<int>& resets);

// out = a + (b - a) * t for every continuous property (rotations the short way round); the
// discrete ones (attachments, draw order, inherit modes, flags) come from b.
void blend_poses(const Pose& a, const Pose& b, double t, Pose& out);

// A bone's world transform in skeleton space: x axis (a, c), y axis (b, d), position (x, y).
struct BoneWorld {
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
};

// World transforms of every bone, then the active constraints in order. `applied` starts as a
// copy of the pose's bones; constraints that act on local transforms change it. Path
// constraints follow the path attachments the pose shows; physics constraints simulate
// `physics` (none: they leave the pose as it is).
void update_world(const SkeletonData& data, const Pose& pose, const Activity& active,
                  const AttachmentSet& attachments, PhysicsRun* physics,
                  std::vector<BoneLocal>& applied, std::vector<BoneWorld>& world);

// Which bones and constraints are on with these skins (the default skin always counts): those
// not tied to a skin, and those a skin lists; a bone under an inactive bone is inactive too.
void skin_activity(const SkeletonData& data, const std::vector<int>& skins, Activity& out);

// World positions of an attachment's vertices, with the slot's deform offsets when given.
struct Point {
    double x, y;
};
void world_vertices(const AttachmentData& att, const BoneWorld& bone,
                    const std::vector<BoneWorld>& world, const std::vector<float>* deform,
                    std::vector<Point>& out);
// The slot's deform offsets when they belong to the attachment it shows, else null.
const std::vector<float>* slot_deform(const SlotState& slot, const AttachmentData& att);

// The drawn triangles of the pose in draw order, with each slot's colour multiplied by its tint.
void build_mesh(const SkeletonData& data, const Pose& pose, const std::vector<BoneWorld>& world,
                const std::vector<bool>& bone_active, const AttachmentSet& attachments,
                const std::vector<Rgba>& tints, PosedMesh& out);

// Draws posed triangles at (x, y) in room orientation, scaled, turned and tinted by `style`.
void draw_posed_mesh(Gfx& gfx, const PosedMesh& mesh, double x, double y, const SpriteStyle& style);

}  // namespace lt::skel
