// The find-the-letter game's art as the game uses it: the skeletons offer the animations, slots
// and skins it plays, a resting entity can be tapped where it stands, a burst ends, and every
// letter picture has the one size the row of three is laid out by.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/gfx/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "tests/assets/asset_files.h"

namespace lt::test {
namespace {

std::shared_ptr<const SkeletonData> load(SpriteStore& store, const std::string& path) {
    std::string error;
    auto data = load_skeleton((asset_dir() / path).string(), store, &error);
    EXPECT_TRUE(data) << path << ": " << error;
    return data;
}

// The pose's extent holds the entity's position and stays near its placement box.
void expect_tappable_at_its_position(SkeletonInstance& s, double box_w, double box_h) {
    const SkeletonBounds b = s.bounds();
    EXPECT_LT(b.left, 0);
    EXPECT_GT(b.right, 0);
    EXPECT_LT(b.top, 0);
    EXPECT_GT(b.bottom, 0);
    EXPECT_LE(b.right - b.left, box_w * 1.35) << s.animation();
    EXPECT_LE(b.bottom - b.top, box_h * 1.35) << s.animation();
}

TEST(FindWoodsArt, TheInsectRestsThreeWaysRunsOffFourWaysAndTakesItsTintOnTwoSlots) {
    SpriteStore store(nullptr);
    const auto bugs = load(store, "games/find_woods/bugs.json");
    ASSERT_TRUE(bugs);
    SkeletonInstance s(bugs);
    for (const char* a : {"idle_1", "idle_2", "idle_3", "action_1", "action", "action_3",
                          "action_4", "action_5", "action_6", "action_7", "action_8"})
        EXPECT_TRUE(s.has_animation(a)) << a;
    const auto slots = s.slot_names();
    for (const char* slot : {"body_grey", "body_curled"})
        EXPECT_NE(std::find(slots.begin(), slots.end(), slot), slots.end()) << slot;
    for (const char* idle : {"idle_1", "idle_2", "idle_3"}) {
        s.set_animation(idle);
        s.advance(20);
        expect_tappable_at_its_position(s, 190, 155);
    }
    // The first part of each run ends, so the second part (and its double speed) follows.
    for (const char* once : {"action_1", "action_3", "action_5", "action_7"}) {
        const double frames = skeleton_animation_duration(*bugs, once) * 60;
        EXPECT_GT(frames, 0) << once;
        EXPECT_LT(frames, 60) << once;
    }
}

TEST(FindWoodsArt, TheBalloonComesInSevenColoursAndItsBurstEnds) {
    SpriteStore store(nullptr);
    const auto balloons = load(store, "games/find_woods/baloons.json");
    ASSERT_TRUE(balloons);
    SkeletonInstance s(balloons);
    EXPECT_TRUE(s.has_animation("idle"));
    EXPECT_TRUE(s.has_animation("boom"));
    for (const char* skin : {"blue", "green", "orange", "pink", "purple", "red", "yellow"}) {
        ASSERT_TRUE(s.set_skin(skin)) << skin;
        s.set_animation("idle");
        expect_tappable_at_its_position(s, 155, 190);
    }
    s.set_animation("boom", false);
    EXPECT_TRUE(s.advance(skeleton_animation_duration(*balloons, "boom") * 60 + 1));

    const auto glow = load(store, "games/find_woods/glow.json");
    ASSERT_TRUE(glow);
    SkeletonInstance g(glow);
    EXPECT_TRUE(g.has_animation("show"));
    EXPECT_TRUE(g.has_animation("idle"));
}

TEST(FindWoodsArt, EveryLetterAndBothBackgroundsLoad) {
    SpriteStore store(nullptr);
    int width = 0, height = 0;
    for (char l = 'a'; l <= 'z'; ++l) {
        const SpriteId s = store.load_png(
            (asset_dir() / ("games/find_woods/letters/" + std::string(1, l) + ".png")).string());
        ASSERT_TRUE(s.valid()) << l;
        if (l == 'a') width = store.get(s)->width, height = store.get(s)->height;
        EXPECT_EQ(store.get(s)->width, width) << l;
        EXPECT_EQ(store.get(s)->height, height) << l;
        store.remove(s);
    }
    // Three letters and two gaps of 20 stand inside the 900 units the crowd covers.
    EXPECT_LE(3 * width + 40, 900);
    for (const char* bg : {"games/find_woods/bg_bugs.png", "games/find_woods/bg_balloons.png"}) {
        const SpriteId s = store.load_png((asset_dir() / bg).string());
        ASSERT_TRUE(s.valid()) << bg;
        EXPECT_GE(store.get(s)->width, 1440) << bg;
        EXPECT_GE(store.get(s)->height, 800) << bg;
    }
}

}  // namespace
}  // namespace lt::test
