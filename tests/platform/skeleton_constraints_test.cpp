// Skeletons: path constraints in every position, spacing and rotate mode with their timelines,
// physics constraints (lag, spring, gravity, rotation, stretch, shear, mix, reset, global
// values), and a skin's own bones, constraints and linked mesh, each against poses worked out
// by hand from the fixtures paths.json, physics.json and rig.json.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/skeleton/skeleton.h"

namespace {

namespace fs = std::filesystem;

std::shared_ptr<const lt::SkeletonData> load(lt::SpriteStore& store, const char* name) {
    std::string error;
    auto data = lt::load_skeleton(
        (fs::path(LT_TESTS_DIR) / "platform" / "skeleton" / name).string(), store, &error);
    EXPECT_TRUE(data) << error;
    return data;
}

// A bone's world position, the angle of its x axis and the length of that axis.
struct Expect {
    const char* bone;
    double x, y, rotation, scale = 1;
};

void expect_pose(const lt::SkeletonInstance& s, const std::vector<Expect>& bones) {
    for (const Expect& e : bones) {
        SCOPED_TRACE(e.bone);
        lt::BoneTransform t;
        ASSERT_TRUE(s.bone(e.bone, t));
        EXPECT_NEAR(t.x, e.x, 1e-3);
        EXPECT_NEAR(t.y, e.y, 1e-3);
        EXPECT_NEAR(std::remainder(t.rotation - e.rotation, 360.0), 0, 1e-3);
        EXPECT_NEAR(std::hypot(t.a, t.c), e.scale, 1e-3);
    }
}

// The paths (skeleton units, y up): "line" (0, 0) to (100, 0); "ell" (0, 0) to (100, 0) to
// (100, 100), 200 long; "ease" and "uneven" the same line drawn with both handles on the ends,
// so that the curve's own parameter t reaches x = 100 (3t² − 2t³); "square" closed through
// (0, 0), (100, 0), (100, 100), (0, 100), 400 long. Every constrained bone starts elsewhere.
TEST(SkeletonPaths, EachModePlacesAndTurnsTheBonesAsWorkedOutByHand) {
    lt::SpriteStore store(nullptr);
    auto data = load(store, "paths.json");
    ASSERT_TRUE(data);
    lt::SkeletonInstance s(data);
    s.clear_track(0);
    expect_pose(
        s,
        {
            // Percent position 0.25 of 200, length spacing: each bone's 30 plus 10; the third
            // passes the corner and follows the second curve's tangent.
            {"a1", 50, 0, 0},
            {"a2", 90, 0, 0},
            {"a3", 100, 30, 90},
            // Fixed position 80, fixed spacing 40; chain: each turns to where the next one sits
            // (the second to the point 40 further on, (100, 60)).
            {"c1", 80, 0, 45},
            {"c2", 100, 20, 90},
            // Percent position 0.1 and spacing 0.3 of 100; chain scale stretches each 20-long bone
            // to the 30 that reach the next (the second, a child of the first, is already).
            {"s1", 10, 0, 0, 1.5},
            {"s2", 40, 0, 0, 1.5},
            // Proportional: 0.6 of the path shared 10 : 30 : 20 by the bones' lengths.
            {"p1", 0, 0, 0},
            {"p2", 10, 0, 0},
            {"p3", 40, 0, 0},
            // Constant speed: 25 units along; without it, 25 % of the curve's parameter:
            // 100 (3 × 0.25² − 2 × 0.25³) = 15.625.
            {"e1", 25, 0, 0},
            {"e2", 15.625, 0, 0},
            // 350 of the closed square: halfway down its last side, going down.
            {"q1", 0, 50, -90},
            // 120 of a 100-long open path: on along its end's tangent.
            {"o1", 120, 0, 0},
            // Half the way from (0, 40) to (50, 0); half the turn from 90 to the tangent plus the
            // offset, 30: 60.
            {"h1", 25, 20, 60},
        });

    // The keys: position 0.3 and spacing 20; no turning for the chain; a closed path wraps
    // (450 is 50); an open one goes on before its start.
    ASSERT_TRUE(s.set_animation("move"));
    expect_pose(s, {
                       {"a1", 60, 0, 0},
                       {"a2", 100, 10, 90},
                       {"a3", 100, 60, 90},
                       {"c1", 80, 0, 0},
                       {"c2", 100, 20, 0},
                       {"q1", 50, 0, 0},
                       {"o1", -10, 0, 0},
                   });
}

// physics.json: every bone hangs from "body", which the animations move in one frame (at 0.5 s,
// frame 30). A step is 1/60 s.
class SkeletonPhysics : public ::testing::Test {
protected:
    lt::SpriteStore store{nullptr};
    std::shared_ptr<const lt::SkeletonData> data = load(store, "physics.json");

    // The animation played once for `frames` frames, one at a time as the world plays it.
    std::unique_ptr<lt::SkeletonInstance> play(const char* animation, int frames) {
        auto s = std::make_unique<lt::SkeletonInstance>(data);
        EXPECT_TRUE(s->set_animation(animation, false));
        for (int i = 0; i < frames; ++i) s->advance(1);
        return s;
    }
};

TEST_F(SkeletonPhysics, ABoneLagsBehindAndSpringsBackAsWorkedOutByHand) {
    ASSERT_TRUE(data);
    expect_pose(*play("jump_x", 29), {{"hair", 0, 10, 0}, {"spring", 0, 20, 0}});
    // Inertia 1 leaves "hair" where it was; without strength or damping it stays there.
    // "spring" (strength 100, damping 0) starts from −30: speed 100 × 30 / 60 = 50, offset
    // −30 + 50 / 60; then speed 50 + 100 × 29.1667 / 60 = 98.611, offset −29.1667 + 98.611 / 60.
    expect_pose(*play("jump_x", 30), {{"hair", 0, 10, 0}, {"spring", 30 - 29.16667, 20, 0}});
    expect_pose(*play("jump_x", 31), {{"spring", 30 - 27.52315, 20, 0}});
    expect_pose(*play("jump_x", 90), {{"hair", 0, 10, 0}});
    // A mix of 0.5 applies half the lag.
    expect_pose(*play("jump_half", 40), {{"hair", 15, 10, 0}});
    // A reset key (1 s) starts afresh from the pose it finds.
    expect_pose(*play("jump_reset", 59), {{"hair", 0, 10, 0}});
    expect_pose(*play("jump_reset", 60), {{"hair", 30, 10, 0}});
    // A spring far too stiff for its steps (strength 10⁹ on a mass of 0.001) would grow without
    // end; it starts afresh from the pose instead.
    expect_pose(*play("jump_x", 30), {{"wild", 30, 60, 0}});
    expect_pose(*play("jump_x", 90), {{"wild", 30, 60, 0}});
}

TEST_F(SkeletonPhysics, TheTipLeftBehindTurnsStretchesAndShearsTheBone) {
    ASSERT_TRUE(data);
    // "body" rises 10: the 10-long "tail" keeps pointing at its old tip, (10, −10) away: −45°
    // and √2 as long; "flag" shears only its x axis by the same angle.
    const auto s = play("jump_y", 30);
    expect_pose(*s, {{"tail", 0, 50, -45, std::sqrt(2.0)}, {"flag", 0, 60, -45}});
    lt::BoneTransform flag;
    ASSERT_TRUE(s->bone("flag", flag));
    EXPECT_NEAR(flag.b, 0, 1e-9) << "the y axis keeps its direction";
    EXPECT_NEAR(flag.d, 1, 1e-9);
}

TEST_F(SkeletonPhysics, GravitySettlesWhereTheSpringHoldsIt) {
    ASSERT_TRUE(data);
    // Strength 100 against gravity 50 holds "weight" 0.5 below its place once damping has
    // settled it; the global key of "heavy" doubles the gravity of every global constraint.
    expect_pose(*play("still", 600), {{"weight", 0, 29.5, 0}});
    expect_pose(*play("heavy", 600), {{"weight", 0, 29, 0}, {"hair", 0, 10, 0}});
}

// rig.json: the skin "long" brings the bone "extra" with its badge, one constraint of each kind
// and a cape of its own: a mesh linked to the default cape, with its shape and deform keys.
TEST(SkeletonSkins, ASkinSwitchesOnItsBonesAndConstraintsAndItsLinkedMeshFollowsTheParent) {
    lt::SpriteStore store(nullptr);
    auto data = load(store, "rig.json");
    ASSERT_TRUE(data);
    lt::SkeletonInstance s(data);
    s.clear_track(0);
    // Without it: the arm (at the body's tip, (0, 60)) points along +x and its 24-wide picture
    // 15 along it sets the right edge, 27; "tip" and "rider" stay where they were made.
    expect_pose(s, {{"arm", 0, 60, 0}, {"tip", -40, 0, 0}, {"rider", -20, -30, 0}});
    lt::SkeletonBounds b = s.bounds();
    EXPECT_NEAR(b.right, 27, 1e-4);
    EXPECT_NEAR(b.top, -64, 1e-4);
    ASSERT_TRUE(s.set_skin("long"));
    // With it: IK turns the arm to the goal above it, the transform constraint moves "tip" to
    // the goal, the path takes "rider" halfway along the rail; the badge on "extra", (30, 30),
    // sets the right edge and the arm the top.
    expect_pose(s, {{"arm", 0, 60, 90}, {"tip", 0, 100, 0}, {"rider", 50, -30, 0}});
    b = s.bounds();
    EXPECT_NEAR(b.right, 34, 1e-4);
    EXPECT_NEAR(b.top, -87, 1e-4);
    EXPECT_NEAR(b.left, -12, 1e-4);
    // The default cape's deform key moves its far corners 20 to the left; the linked cape
    // follows it.
    ASSERT_TRUE(s.set_animation("flap"));
    EXPECT_NEAR(s.bounds().left, -32, 1e-4);
}

}  // namespace
