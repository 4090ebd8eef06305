// The assemble game's and the bath's art against what the games play: each empty slot is as wide
// as its letter's place in the word row, and the skeletons offer the animations, skins and slots
// the games ask for.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "infinite_games/assemble/slot_widths.h"
#include "infinite_games/bath/bath_toys.h"
#include "platform/gfx/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "tests/assets/asset_files.h"

namespace lt::test {
namespace {

std::shared_ptr<const SkeletonData> skeleton(SpriteStore& store, const std::string& path) {
    std::string error;
    auto data = load_skeleton((asset_dir() / path).string(), store, &error);
    EXPECT_TRUE(data) << path << ": " << error;
    return data;
}

void expect_animations(SpriteStore& store, const std::string& path,
                       std::initializer_list<const char*> names) {
    const auto data = skeleton(store, path);
    if (!data) return;
    SkeletonInstance s(data);
    for (const char* name : names) EXPECT_TRUE(s.has_animation(name)) << path << ": " << name;
}

TEST(EndlessArt, EverySlotIsItsLettersWidthAndEveryLetterMoves) {
    SpriteStore store(nullptr);
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string l(1, c);
        const SpriteId slot = store.load_png(
            (asset_dir() / ("infinite_games/assemble/letters/empty/" + l + "_empty.png")).string());
        ASSERT_TRUE(slot.valid()) << l;
        EXPECT_EQ(store.get(slot)->width, assemble_letter_width(c)) << l;
        store.remove(slot);
        expect_animations(store, "infinite_games/assemble/letters/animated/letter_" + l + ".json",
                          {"idle", "action"});
    }
}

TEST(EndlessArt, SkeletonsOfferWhatTheGamesPlay) {
    SpriteStore store(nullptr);
    expect_animations(store, "character/character_green_1.json",
                      {"idle1", "action_jump_side", "action_jump_platformer", "idle_fly_platformer",
                       "idle_fly_platformer2", "idle_fall_platformer", "idle9", "idle2", "idle3",
                       "idle5", "idle6", "idle7", "idle8", "idle10"});
    expect_animations(store, "infinite_games/assemble/stars.json", {"action"});
    expect_animations(store, "games/bath/bubble.json", {"action_1", "idle", "idle_2", "action_2"});
    expect_animations(store, "games/bath/item.json",
                      {"action_1", "idle_1", "action_2", "idle_2", "action_3"});
    expect_animations(store, "games/bath/bubbles.json", {"idle_3"});
    expect_animations(store, "games/bath/character_green_1.json",
                      {"idle_in_bath", "action_in_bath"});

    const auto bather = skeleton(store, "games/bath/character_green_1.json");
    ASSERT_TRUE(bather);
    const auto slots = SkeletonInstance(bather).slot_names();
    for (const char* slot : {"symbol_soap_back", "symbol_soap"})
        EXPECT_NE(std::find(slots.begin(), slots.end(), slot), slots.end()) << slot;

    const auto item = skeleton(store, "games/bath/item.json");
    const auto bubble = skeleton(store, "games/bath/bubble.json");
    ASSERT_TRUE(item && bubble);
    SkeletonInstance i(item), b(bubble);
    for (char c = 'a'; c <= 'z'; ++c) EXPECT_TRUE(i.has_skin(std::string("skin_") + c)) << c;
    for (std::string_view toy : bath_toys) EXPECT_TRUE(i.has_skin("skin_" + std::string(toy)));
    EXPECT_TRUE(b.has_skin("white") && b.has_skin("pink"));
}

}  // namespace
}  // namespace lt::test
