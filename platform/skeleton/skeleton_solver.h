#pragma once
// Inside the skeleton runtime: the solver that turns a pose's local transforms into world
// transforms and applies the constraints to them, one kind of constraint per file
// (skeleton_world.cpp: bones, IK and transform; skeleton_path.cpp; skeleton_physics.cpp).

#include <vector>

#include "platform/skeleton/skeleton_pose.h"

namespace lt::skel {

inline constexpr double pi = 3.14159265358979323846;
inline constexpr double deg = pi / 180;

// An angle into (-pi, pi] (radians) or (-180, 180] (degrees).
double wrap_pi(double r);
double wrap180(double d);

class WorldSolver {
public:
    WorldSolver(const SkeletonData& data, std::vector<BoneLocal>& applied,
                std::vector<BoneWorld>& world)
        : data_(data), applied_(applied), world_(world) {}

    // Bone i's world transform from its parent's and its local one.
    void compute(int i);
    // Every bone below bone i again, after i changed.
    void compute_below(int i);

    void ik(const IkData& d, const IkState& s);
    void transform(const TransformData& d, const TransformState& s);
    // The path the target slot shows (nothing when it shows none).
    void path(const PathData& d, const PathState& s, const Pose& pose,
              const AttachmentSet& attachments);
    // Moves the body on by `seconds` and applies it to the bone.
    void physics(const PhysicsData& d, const PhysicsValues& v, PhysicsBody& body, double seconds);

private:
    void aim(int i, double tx, double ty, double mix, bool compress, bool stretch, bool uniform);
    void two_bone(int parent, int child, double tx, double ty, const IkState& s, bool uniform);
    void transform_world(const TransformData& d, const TransformState& s, int i);
    void transform_local(const TransformData& d, const TransformState& s, int i);

    const SkeletonData& data_;
    std::vector<BoneLocal>& applied_;
    std::vector<BoneWorld>& world_;
};

// Turns a bone's world axes by `radians`.
void rotate_world(BoneWorld& w, double radians);

}  // namespace lt::skel
