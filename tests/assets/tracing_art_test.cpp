// The tracing game's art against its stroke tables: each stroke part covers the points the
// character walks (the drag rule tests the finger against the part's pixels), the letter picture
// lies under every stroke, and the skeletons offer the skins and animations the game plays.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "letter_games/tracing/stroke_samples.h"
#include "letter_games/tracing/stroke_tables.h"
#include "platform/gfx/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "tests/assets/asset_files.h"

namespace lt::test {
namespace {

// A picture drawn with its centre at (cx, cy): whether the room point (x, y) and the points
// `radius` around it all fall on its opaque pixels.
bool covered(const Sprite& s, double cx, double cy, double x, double y, double radius) {
    const AlphaMask& mask = s.masks.at(0);
    for (int k = 0; k <= 8; ++k) {
        const double a = k * M_PI / 4, r = k == 8 ? 0 : radius;
        const double px = x + r * std::cos(a) - cx + s.width / 2.0;
        const double py = y + r * std::sin(a) - cy + s.height / 2.0;
        if (!mask.at(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py))))
            return false;
    }
    return true;
}

TEST(TracingArt, EveryPartCoversItsStrokeAndTheLetterLiesUnderAll) {
    SpriteStore store(nullptr);
    for (const LetterStrokes& row : letter_strokes_table()) {
        const std::string letter(row.letter);
        const SpriteId whole =
            store.load_png((asset_dir() / ("games/tracing/letters/" + letter + ".png")).string());
        ASSERT_TRUE(whole.valid()) << letter;
        for (std::size_t i = 0; i < row.strokes.size(); ++i) {
            const std::string key = letter + "_" + std::to_string(i);
            const SpriteId part = store.load_png(
                (asset_dir() / ("games/tracing/letters_parts/" + key + ".png")).string());
            ASSERT_TRUE(part.valid()) << key;
            const auto samples = stroke_samples(row.strokes[i], row.parts[i]);
            ASSERT_GE(samples.size(), 2u) << key;
            int off_part = 0, off_letter = 0;
            for (const StrokePoint& p : samples) {
                if (!covered(*store.get(part), row.parts[i].x, row.parts[i].y, p.x, p.y, 30))
                    ++off_part;
                if (!covered(*store.get(whole), part_space_x, part_space_y, p.x, p.y, 30))
                    ++off_letter;
            }
            EXPECT_EQ(off_part, 0) << key << ": samples off the part's pixels";
            EXPECT_EQ(off_letter, 0) << key << ": samples off the letter picture";
            store.remove(part);
        }
        store.remove(whole);
    }
}

std::shared_ptr<const SkeletonData> skeleton(SpriteStore& store, const std::string& path) {
    std::string error;
    auto data = load_skeleton((asset_dir() / path).string(), store, &error);
    EXPECT_TRUE(data) << path << ": " << error;
    return data;
}

double frames_of(const SkeletonData& data, const std::string& animation) {
    return std::round(skeleton_animation_duration(data, animation) * 60);
}

TEST(TracingArt, SkeletonsOfferTheGamesSkinsAndAnimations) {
    SpriteStore store(nullptr);
    const auto character = skeleton(store, "character/character_green_1.json");
    ASSERT_TRUE(character);
    SkeletonInstance c(character);
    for (const char* anim :
         {"action_jump_down", "idle1", "action_jump_on_letter", "action_jump_up_2",
          "action_jump_down_2", "action_go_full_face", "action_go", "action_go_left",
          "action_go_back", "idle_back", "idle_right", "idle_left", "action_close_up_1", "idle9",
          "action_close_up_2"})
        EXPECT_TRUE(c.has_animation(anim)) << anim;
    // The landing dust starts at frame 25 of the jump onto the letter; the next stroke's jump-sound
    // comes 10 frames into the jump down.
    EXPECT_GT(frames_of(*character, "action_jump_on_letter"), 25);
    EXPECT_GT(frames_of(*character, "action_jump_down_2"), 10);
    for (const char* walk :
         {"action_go_full_face", "action_go", "action_go_left", "action_go_back"})
        EXPECT_LE(frames_of(*character, walk), 40) << walk;

    const auto basket = skeleton(store, "games/tracing/basket/basket.json");
    const auto item = skeleton(store, "games/tracing/object.json");
    ASSERT_TRUE(basket && item);
    SkeletonInstance b(basket), o(item);
    for (int n = 0; n <= 4; ++n) {
        EXPECT_TRUE(b.has_animation("idle_" + std::to_string(n))) << n;
        if (n > 0) {
            EXPECT_TRUE(b.has_animation("action_" + std::to_string(n))) << n;
        }
    }
    for (const char* anim : {"action_1", "idle", "action_2"}) EXPECT_TRUE(o.has_animation(anim));
    for (char l = 'a'; l <= 'z'; ++l) {
        const std::string skin = std::string("skin_") + l;
        EXPECT_TRUE(b.has_skin(skin)) << skin;
        EXPECT_TRUE(o.has_skin(skin)) << skin;
    }
    // A skin shows the letter's item in the basket once it holds one.
    ASSERT_TRUE(b.set_skin("skin_q"));
    b.set_animation("idle_0");
    const SkeletonBounds empty = b.bounds();
    b.set_animation("idle_4");
    EXPECT_LT(b.bounds().top, empty.top) << "items stand above the rim";

    const auto glow = skeleton(store, "games/tracing/glow/glow.json");
    ASSERT_TRUE(glow);
    SkeletonInstance g(glow);
    EXPECT_TRUE(g.has_animation("show"));
    EXPECT_TRUE(g.has_animation("idle"));
    for (const char* once :
         {"games/tracing/drop_effect.json", "games/tracing/basket/glow_basket.json"}) {
        const auto fx = skeleton(store, once);
        ASSERT_TRUE(fx);
        EXPECT_EQ(skeleton_animation_names(*fx).size(), 1u) << once;
    }
}

}  // namespace
}  // namespace lt::test
