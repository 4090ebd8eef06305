// Skeletons: loading the hand-written fixture, bone world transforms at chosen times against
// values worked out by hand, curves, mixing, events, the animation end through an entity, skins,
// slots, attachments by name and made at run time, constraints.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/skeleton/skeleton.h"
#include "tests/harness/harness.h"

namespace {

namespace fs = std::filesystem;
constexpr double pi = 3.14159265358979323846;

std::string fixture(const std::string& name) {
    return (fs::path(LT_TESTS_DIR) / "platform" / "skeleton" / name).string();
}

std::shared_ptr<const lt::SkeletonData> load(lt::SpriteStore& store, const std::string& path) {
    std::string error;
    auto data = lt::load_skeleton(path, store, &error);
    EXPECT_TRUE(data) << error;
    return data;
}

// A skeleton written by the test into a fresh folder (no atlas: attachment-free skeletons).
class JsonFile {
public:
    explicit JsonFile(const std::string& text) : dir_(lt::test::make_temp_dir("lt-skel")) {
        std::ofstream(dir_ / "s.json") << text;
    }
    ~JsonFile() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string path() const { return (dir_ / "s.json").string(); }

private:
    fs::path dir_;
};

lt::BoneTransform bone(const lt::SkeletonInstance& s, const char* name) {
    lt::BoneTransform t;
    EXPECT_TRUE(s.bone(name, t)) << name;
    return t;
}

void expect_at(const lt::BoneTransform& t, double x, double y, double rotation) {
    EXPECT_NEAR(t.x, x, 1e-3);
    EXPECT_NEAR(t.y, y, 1e-3);
    EXPECT_NEAR(std::remainder(t.rotation - rotation, 360.0), 0, 1e-3);
}

class SkeletonFixture : public ::testing::Test {
protected:
    lt::SpriteStore store{nullptr};
    std::shared_ptr<const lt::SkeletonData> data = load(store, fixture("hero.json"));
};

TEST_F(SkeletonFixture, TheSetupPoseChainsParentTransforms) {
    ASSERT_TRUE(data);
    lt::SkeletonInstance s(data);
    s.clear_track(0);
    expect_at(bone(s, "body"), 0, 20, 90);
    expect_at(bone(s, "arm"), 0, 60, 0);  // 40 along the body, turned back by -90
    expect_at(bone(s, "hand"), 30, 60, 0);
    const lt::BoneTransform tail = bone(s, "tail");
    EXPECT_NEAR(tail.a, 2, 1e-9) << "scaleX 2";
    // Setup bounds, room orientation: the weighted tail vertex (half root, half tail) sets the
    // bottom at 20, the fist the right; the hat, held only by skins, counts with the first skin
    // that has it (red), and sets the top.
    const lt::SkeletonBounds b = lt::skeleton_setup_bounds(*data);
    EXPECT_NEAR(b.left, -20, 1e-4);
    EXPECT_NEAR(b.right, 34, 1e-4);
    EXPECT_NEAR(b.top, -69, 1e-4);
    EXPECT_NEAR(b.bottom, 20, 1e-4);
    EXPECT_NEAR(s.bounds().top, -64, 1e-4) << "an instance on the default skin has no hat";
    EXPECT_EQ(s.slot_names(),
              (std::vector<std::string>{"cape", "torso", "hat", "arm", "hand", "tailmesh"}));
    EXPECT_EQ(lt::skeleton_animation_names(*data), (std::vector<std::string>{"wave", "jump"}));
}

TEST_F(SkeletonFixture, LinearSteppedAndBezierKeysGiveTheHandWorkedPoses) {
    lt::SkeletonInstance s(data);
    ASSERT_EQ(s.animation(), "wave") << "the first animation plays from the start";
    EXPECT_EQ(s.frame_count(), 60);
    s.set_frame(15);  // 0.25 s: linear half way from 0 to 90 degrees
    expect_at(bone(s, "arm"), 0, 60, 45);
    const double r45 = 45 * pi / 180;
    expect_at(bone(s, "hand"), 30 * std::cos(r45), 60 + 30 * std::sin(r45), 45);
    s.set_frame(29);  // stepped: the body stays put until the next key
    EXPECT_NEAR(bone(s, "body").x, 0, 1e-9);
    s.set_frame(30);
    EXPECT_NEAR(bone(s, "body").x, 10, 1e-9);
    // 0.625 s, a quarter into the Bézier segment from 90 to 0 whose handles sit at thirds of the
    // time and at the end values: 90 (1 - s)^2 (1 + 2 s) at s = 0.25, against 67.5 if linear.
    s.set_frame(37.5);
    const lt::BoneTransform arm = bone(s, "arm");
    EXPECT_NEAR(arm.rotation, 75.9375, 1e-3);
    expect_at(arm, 10, 60, 75.9375);
    s.set_frame(60);
    EXPECT_NEAR(s.frame(), 0, 1e-9) << "a looping animation's frame count shows as its first frame";
}

TEST_F(SkeletonFixture, MixingBlendsTheTwoPosesOverTheMixTime) {
    lt::SkeletonInstance s(data);
    s.set_mix("wave", "jump", 0.5);
    for (int i = 0; i < 30; ++i) s.advance(1);
    ASSERT_TRUE(s.set_animation("jump", false));
    for (int i = 0; i < 15; ++i) s.advance(1);
    // Half way: wave at 0.75 s (arm +45 on its Bézier, body moved 10 right) against jump at
    // 0.25 s (arm at setup, body 15 up): arm local -45 and -90 give -67.5, body (5, 7.5).
    expect_at(bone(s, "body"), 5, 27.5, 90);
    expect_at(bone(s, "arm"), 5, 67.5, 22.5);
    for (int i = 0; i < 15; ++i) s.advance(1);
    expect_at(bone(s, "body"), 0, 50, 90);
    expect_at(bone(s, "arm"), 0, 90, 0);
    // Without a mix time the change is immediate.
    ASSERT_TRUE(s.set_animation("wave"));
    s.advance(1);
    EXPECT_NEAR(bone(s, "body").y, 20, 1e-9);
}

TEST_F(SkeletonFixture, EventsFireOnTheFrameThatReachesThem) {
    lt::SkeletonInstance s(data);
    std::vector<int> step_frames;
    for (int f = 1; f <= 130; ++f) {
        s.advance(1);
        for (const auto& e : s.events())
            if (e == "step") step_frames.push_back(f);
    }
    EXPECT_EQ(step_frames, (std::vector<int>{30, 90}));
    s.set_animation("jump", false);
    s.advance(14);
    EXPECT_TRUE(s.events().empty());
    s.advance(1);
    EXPECT_EQ(s.events(), (std::vector<std::string>{"land"}));
}

TEST_F(SkeletonFixture, DeformKeysMoveMeshVertices) {
    lt::SkeletonInstance s(data);
    s.set_animation("jump", false);
    s.set_frame(15);  // cape's far vertices moved half their 20 units: body-space y is room left
    EXPECT_NEAR(s.bounds().left, -22, 1e-3);
    s.set_frame(30);
    EXPECT_NEAR(s.bounds().left, -32, 1e-3);
    EXPECT_NEAR(s.bounds().bottom, 20, 1e-3) << "the root-weighted tail stays";
}

TEST_F(SkeletonFixture, SkinsAloneAndCombinedChooseTheAttachments) {
    lt::SkeletonInstance s(data);
    s.clear_track(0);
    EXPECT_NEAR(s.bounds().top, -64, 1e-4) << "the default skin has no hat";
    ASSERT_TRUE(s.set_skin("red"));
    EXPECT_NEAR(s.bounds().top, -69, 1e-4);
    ASSERT_TRUE(s.set_skins({"red", "blue"}));
    EXPECT_NEAR(s.bounds().top, -71, 1e-4) << "the later skin wins";
    EXPECT_FALSE(s.set_skin("green"));
    EXPECT_NEAR(s.bounds().top, -71, 1e-4) << "an unknown skin changes nothing";
    EXPECT_TRUE(s.has_skin("blue"));
    EXPECT_FALSE(s.has_skin("green"));
}

TEST_F(SkeletonFixture, AttachmentsByNameAndKeysOnTop) {
    lt::SkeletonInstance s(data);
    // The key at 0.8 s opens the fist (12 units wide instead of 8) while the arm moves on.
    s.set_frame(47.9);
    const double closed = s.bounds().right;
    s.set_frame(48);
    EXPECT_GT(s.bounds().right - closed, 1.5);
    s.clear_track(0);
    EXPECT_NEAR(s.bounds().right, 34, 1e-4);
    EXPECT_TRUE(s.set_attachment("hand", "fist_open"));
    EXPECT_NEAR(s.bounds().right, 36, 1e-4);
    EXPECT_FALSE(s.set_attachment("hand", "no_such"));
    EXPECT_FALSE(s.set_attachment("no_such", "fist"));
    EXPECT_NEAR(s.bounds().right, 36, 1e-4) << "a refused name changes nothing";
    EXPECT_TRUE(s.set_attachment("hand", ""));
    EXPECT_NEAR(s.bounds().right, 30, 1e-4) << "an empty name empties the slot";
}

TEST_F(SkeletonFixture, AnAttachmentMadeFromAPictureSitsOnTheSlotsBone) {
    lt::SkeletonInstance s(data);
    s.clear_track(0);
    const lt::SpriteId pic =
        store.add_pixels("letter", 20, 10, std::vector<std::uint8_t>(800, 255));
    store.set_origin(pic, 10, 5);
    lt::AttachmentPlacement place;
    place.xscale = place.yscale = 2;
    ASSERT_TRUE(s.set_attachment_sprite("hand", "letter_a", pic, store, place));
    // Centred on the hand at (30, 60), 40 x 20.
    EXPECT_NEAR(s.bounds().right, 50, 1e-4);
    EXPECT_NEAR(s.bounds().top, -70, 1e-4);
    // The origin offset moves the picture's anchor: 10 pixels right of its centre lies on the
    // bone, so the picture reaches 10 x 2 = 20 units less far right (to the arm's end).
    place.xoffset = 10;
    ASSERT_TRUE(s.set_attachment_sprite("hand", "letter_a", pic, store, place));
    EXPECT_NEAR(s.bounds().right, 30, 1e-4);
    EXPECT_TRUE(s.set_attachment("hand", "fist")) << "the skin's attachment is still there";
    EXPECT_TRUE(s.set_attachment("hand", "letter_a")) << "and so is the run-time one";
    EXPECT_FALSE(s.set_attachment_sprite("nope", "x", pic, store, place));
    EXPECT_FALSE(s.set_attachment_sprite("hand", "x", lt::no_sprite, store, place));
}

class skel_runner : public lt::Entity {
    LT_ENTITY(skel_runner, lt::Entity)
    std::vector<int> ends;
    void on_animation_end() override { ends.push_back(static_cast<int>(world().frame())); }
};

TEST(SkeletonEntity, TheAnimationEndArrivesOnTheRightFrame) {
    lt::test::HarnessOptions o;
    o.register_types = [](lt::Engine& e) { e.rooms().add({.name = "r"}); };
    o.first_room = "r";
    lt::test::Harness h(o);
    lt::LoadError error;
    const lt::SpriteId spr =
        lt::load_skeleton_sprite(fixture("hero.json"), h.world().sprites(), &error);
    ASSERT_TRUE(spr) << error.message;
    const lt::Sprite* sp = h.world().sprites().get(spr);
    EXPECT_EQ(sp->width, 54);
    EXPECT_EQ(sp->height, 89);
    EXPECT_DOUBLE_EQ(sp->xorigin, 20);
    EXPECT_DOUBLE_EQ(sp->yorigin, 69);
    auto* e = h.world().create<skel_runner>(100, 100);
    e->set_sprite(spr);
    ASSERT_NE(e->skeleton(), nullptr);
    EXPECT_EQ(e->image_number(), 60);
    h.run_frames(125);
    EXPECT_EQ(e->ends, (std::vector<int>{60, 120})) << "a loop ends each time it wraps";
    e->ends.clear();
    e->skeleton()->set_animation("jump", false);
    e->image_speed = 2;
    h.run_frames(20);
    EXPECT_EQ(e->ends, (std::vector<int>{140})) << "30 frames at speed 2, once";
    EXPECT_DOUBLE_EQ(e->image_index, 30) << "it holds its last frame";
    e->skeleton()->set_animation("jump", false);  // an ended animation starts again
    e->image_speed = 1;
    h.run_frames(30);
    EXPECT_EQ(e->ends, (std::vector<int>{140, 175}));
    // The hit box follows the pose: the body has jumped 30 up.
    EXPECT_NEAR(e->bbox().top, 100 - 94, 1e-3);
    EXPECT_TRUE(e->hit_point(130, 40, true)) << "the fist, held up";
    EXPECT_FALSE(e->hit_point(130, 120, true));
    e->set_frame(45);
    EXPECT_DOUBLE_EQ(e->image_index, 30) << "a non-looping animation's frame is held at its end";
    // Deleting the sprite leaves entities that play it running on their own copy of the data.
    h.world().sprites().remove(spr);
    e->skeleton()->set_animation("wave");
    h.run_frames(2);
    EXPECT_DOUBLE_EQ(e->image_index, 2);
}

TEST(SkeletonConstraints, IkBendsTwoBonesToReachTheTarget) {
    const JsonFile file(R"({
        "bones": [
            {"name": "root"},
            {"name": "upper", "parent": "root", "length": 50},
            {"name": "lower", "parent": "upper", "x": 50, "length": 50},
            {"name": "goal", "parent": "root", "x": 60, "y": 30},
            {"name": "aim", "parent": "root", "x": -10}
        ],
        "ik": [
            {"name": "leg", "bones": ["upper", "lower"], "target": "goal"},
            {"name": "look", "order": 1, "bones": ["aim"], "target": "goal"}
        ],
        "animations": {"still": {}, "loose": {"ik": {"leg": [{"mix": 0}]}}}
    })");
    lt::SpriteStore store(nullptr);
    auto data = load(store, file.path());
    ASSERT_TRUE(data);
    lt::SkeletonInstance s(data);
    const lt::BoneTransform lower = bone(s, "lower");
    // The tip of the lower bone sits on the target; both bones keep their lengths.
    const double tip_x = lower.x + lower.a * 50, tip_y = lower.y + lower.c * 50;
    EXPECT_NEAR(tip_x, 60, 1e-6);
    EXPECT_NEAR(tip_y, 30, 1e-6);
    EXPECT_NEAR(std::hypot(lower.x, lower.y), 50, 1e-6);
    // Bend positive: the joint lies clockwise of the line to the target (below it here).
    EXPECT_LT(lower.y * 60 - lower.x * 30, 0);
    // One bone: it points at the target.
    const lt::BoneTransform aim = bone(s, "aim");
    EXPECT_NEAR(aim.rotation, std::atan2(30, 70) * 180 / pi, 1e-6);
    ASSERT_TRUE(s.set_animation("loose"));
    EXPECT_NEAR(bone(s, "lower").x, 50, 1e-9) << "mix 0 leaves the setup pose";
}

TEST(SkeletonConstraints, TransformConstraintsCopyTheTargetByTheirMix) {
    const JsonFile file(R"({
        "skeleton": {"spine": "4.1.00"},
        "bones": [
            {"name": "root"},
            {"name": "leader", "parent": "root", "x": 100, "y": 40, "rotation": 30},
            {"name": "follower", "parent": "root", "x": 0, "y": 0},
            {"name": "local", "parent": "root", "x": 5}
        ],
        "transform": [
            {"name": "follow", "bones": ["follower"], "target": "leader", "mixRotate": 0.5,
             "mixX": 1, "mixY": 0.5, "mixScaleX": 0, "mixShearY": 0},
            {"name": "copy", "bones": ["local"], "target": "leader", "local": true, "relative": true,
             "mixRotate": 1, "mixX": 0, "mixScaleX": 0, "mixShearY": 0}
        ]
    })");
    lt::SpriteStore store(nullptr);
    auto data = load(store, file.path());
    ASSERT_TRUE(data);
    lt::SkeletonInstance s(data);
    expect_at(bone(s, "follower"), 100, 20, 15);
    expect_at(bone(s, "local"), 5, 0, 30);
}

TEST(SkeletonClipping, AClippingPolygonCutsTheSlotsUpToItsEnd) {
    // An L-shaped (concave) polygon over the right half of a 40 x 40 square; a second square
    // after the end slot is drawn whole.
    const fs::path dir = lt::test::make_temp_dir("lt-skel-clip");
    fs::copy_file(fixture("hero.atlas"), dir / "clip.atlas");
    fs::copy_file(fixture("hero.png"), dir / "hero.png");
    std::ofstream(dir / "clip.json") << R"({
        "bones": [{"name": "root"}],
        "slots": [
            {"name": "mask", "bone": "root", "attachment": "mask"},
            {"name": "cut", "bone": "root", "attachment": "cape"},
            {"name": "whole", "bone": "root", "attachment": "cape"}
        ],
        "skins": [{"name": "default", "attachments": {
            "mask": {"mask": {"type": "clipping", "end": "cut", "vertexCount": 6,
                              "vertices": [0, -30, 30, -30, 30, 30, 10, 30, 10, 0, 0, 0]}},
            "cut": {"cape": {"width": 40, "height": 40}},
            "whole": {"cape": {"x": 100, "width": 40, "height": 40}}
        }}]
    })";
    lt::SpriteStore store(nullptr);
    auto data = load(store, (dir / "clip.json").string());
    ASSERT_TRUE(data);
    lt::SkeletonInstance s(data);
    const lt::SkeletonBounds b = s.bounds();
    EXPECT_NEAR(b.left, 0, 1e-4) << "cut at the polygon's left edge";
    EXPECT_NEAR(b.top, -20, 1e-4);
    EXPECT_NEAR(b.bottom, 20, 1e-4);
    EXPECT_NEAR(b.right, 120, 1e-4) << "the slot after the end is not clipped";
    ASSERT_TRUE(s.set_attachment("whole", ""));
    EXPECT_NEAR(s.bounds().right, 20, 1e-4);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(SkeletonConstraints, InheritModesDecideWhatAChildTakesFromItsParent) {
    const JsonFile file(R"({
        "bones": [
            {"name": "root"},
            {"name": "parent", "parent": "root", "rotation": 90, "scaleX": 2, "scaleY": 2},
            {"name": "normal", "parent": "parent", "x": 10},
            {"name": "translation", "parent": "parent", "x": 10, "inherit": "onlyTranslation"},
            {"name": "no_scale", "parent": "parent", "x": 10, "transform": "noScale"},
            {"name": "no_rotation", "parent": "parent", "x": 10, "inherit": "noRotationOrReflection"}
        ]
    })");
    lt::SpriteStore store(nullptr);
    auto data = load(store, file.path());
    ASSERT_TRUE(data);
    lt::SkeletonInstance s(data);
    const lt::BoneTransform n = bone(s, "normal"), t = bone(s, "translation");
    const lt::BoneTransform ns = bone(s, "no_scale"), nr = bone(s, "no_rotation");
    expect_at(n, 0, 20, 90);
    EXPECT_NEAR(n.c, 2, 1e-9);
    expect_at(t, 0, 20, 0);
    EXPECT_NEAR(t.a, 1, 1e-9);
    expect_at(ns, 0, 20, 90);
    EXPECT_NEAR(std::hypot(ns.a, ns.c), 1, 1e-9);
    expect_at(nr, 0, 20, 0);
    EXPECT_NEAR(nr.a, 2, 1e-9);
}

}  // namespace
