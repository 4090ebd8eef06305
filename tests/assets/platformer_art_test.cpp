// The platformer's art as the game relies on it: the runner's six animations with a take-off
// that ends before the rise does, a landing that ends and a cabin scene that lasts past the
// door's frame; a platform whose opaque width is its picture's; a background tile that covers the
// widest and tallest screens; a letter for each of the 26 and a picture for every word.

#include <gtest/gtest.h>

#include <string>

#include "curriculum/word_table.h"
#include "platform/gfx/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "tests/assets/asset_files.h"

namespace lt::test {
namespace {

TEST(PlatformerArt, TheRunnersAnimationsLastAsItsStepsNeed) {
    SpriteStore store(nullptr);
    std::string error;
    const auto runner =
        load_skeleton((asset_dir() / "character/character_green_1.json").string(), store, &error);
    ASSERT_TRUE(runner) << error;
    SkeletonInstance s(runner);
    for (const char* a : {"action_run", "action_jump_platformer", "idle_fly_platformer",
                          "idle_fly_platformer2", "idle_fall_platformer", "wc_process2"})
        EXPECT_TRUE(s.has_animation(a)) << a;
    auto frames = [&](const char* a) { return skeleton_animation_duration(*runner, a) * 60; };
    // It leaves the ground at frame 5 and rises for 12 steps; ending later would send a falling
    // runner back up.
    EXPECT_GE(frames("action_jump_platformer"), 5);
    EXPECT_LT(frames("action_jump_platformer"), 5 + 12);
    EXPECT_GT(frames("idle_fall_platformer"), 0) << "the landing ends, and it runs on";
    // The door shuts at frame 74 of the cabin scene played at double speed.
    EXPECT_GT(frames("wc_process2"), 74);
}

TEST(PlatformerArt, PlatformsBackgroundLettersAndItemsHaveTheSizesTheGameUses) {
    SpriteStore store(nullptr);
    const Sprite* platform =
        store.get(store.load_png((asset_dir() / "games/platformer/platform_big.png").string()));
    ASSERT_NE(platform, nullptr);
    // The runner lands and walks off by the bounding box: the turf reaches both sides.
    EXPECT_LE(platform->bbox.left, 3);
    EXPECT_GE(platform->bbox.right, platform->width - 3);

    const Sprite* tile =
        store.get(store.load_png((asset_dir() / "games/platformer/platformer_bg.png").string()));
    ASSERT_NE(tile, nullptr);
    EXPECT_GE(tile->width, 1440) << "two tiles cover the widest screen as they wrap";
    EXPECT_GT(tile->height, 800) << "the camera may climb above the tallest screen";
    const nlohmann::json manifest = load_manifest();
    for (const auto& e : manifest["assets"])
        if (e["path"] == "games/platformer/platformer_bg.png") {
            EXPECT_EQ(e["origin"], (nlohmann::json{0, tile->height})) << "its bottom-left corner";
        }

    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string path = "games/platformer/letters/" + std::string(1, c) + ".png";
        EXPECT_NE(store.get(store.load_png((asset_dir() / path).string())), nullptr) << path;
    }
    for (auto word : distinct_words()) {
        const std::string path = "items/" + std::string(word) + ".png";
        EXPECT_NE(store.get(store.load_png((asset_dir() / path).string())), nullptr) << path;
    }
}

}  // namespace
}  // namespace lt::test
