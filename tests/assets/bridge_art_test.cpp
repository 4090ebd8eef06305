// The bridge game's art against the scene's geometry, for every letter's three words: the
// planks clear the islands' pictures, every gap lies within a dragged plank's reach on the
// narrowest stage, the camera can centre on the last island on every stage, and the planks'
// skeleton and the bubble offer the slots and animations the game uses.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "curriculum/word_table.h"
#include "letter_games/bridge/bridge_geometry.h"
#include "platform/gfx/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "tests/assets/asset_files.h"

namespace lt::test {
namespace {

// The manifest's pictures by path: [width, height].
std::map<std::string, std::pair<double, double>> picture_sizes() {
    std::map<std::string, std::pair<double, double>> out;
    for (const auto& e : load_manifest().value("assets", nlohmann::json::array()))
        if (e.value("kind", "") == "picture")
            out[e.value("path", "")] = {e.value("width", 0.0), e.value("height", 0.0)};
    return out;
}

TEST(BridgeArt, EveryLettersSceneFitsTheDragAndTheCamera) {
    const auto sizes = picture_sizes();
    ASSERT_TRUE(sizes.count("games/bridge/island_0.png"));
    ASSERT_TRUE(sizes.count("games/bridge/bg.png"));
    const double island_w = sizes.at("games/bridge/island_0.png").first;
    const double background_w = sizes.at("games/bridge/bg.png").first;
    for (const LetterWords& row : words_for_letter_table) {
        const std::string letter(row.letter);
        std::vector<int> lengths;
        std::vector<double> widths;
        for (std::string_view word : row.words) {
            lengths.push_back(static_cast<int>(word.size()));
            const std::string path = "games/bridge/bridge_" + std::to_string(word.size()) + ".png";
            ASSERT_TRUE(sizes.count(path)) << path;
            widths.push_back(sizes.at(path).first);
        }
        const BridgeScene scene = plan_bridges(island_w, lengths, widths);
        for (std::size_t b = 0; b < scene.bridges.size(); ++b) {
            const BridgeSpan& s = scene.bridges[b];
            const double planks_left = s.slots.front().x - bridge_wood_width / 2;
            const double planks_right = s.slots.back().x + bridge_wood_width / 2;
            EXPECT_LE(scene.islands[b].x + island_w / 2, planks_left) << letter << b;
            EXPECT_GE(scene.islands[b + 1].x - island_w / 2, planks_right) << letter << b;
            // A held plank goes no further right than 3 stage widths less 30 on a 1024 stage.
            const std::string_view word = row.words[b];
            const double gap_x = s.slots[word.find(row.letter)].x;
            EXPECT_LT(gap_x, 3 * 1024 - 30) << letter << " " << word;
        }
        for (double game_width : {1024.0, 1280.0, 1440.0}) {
            const double view_x = (1024 - game_width) / 2;
            EXPECT_GE(view_x + background_w, scene.islands.back().x + game_width / 2)
                << letter << " at " << game_width;
        }
    }
}

TEST(BridgeArt, ThePlankAndTheBubbleHaveTheirSlotsAndAnimations) {
    SpriteStore store(nullptr);
    struct Expect {
        const char* path;
        const char* slot;
        std::vector<std::string> animations;
    };
    for (const Expect& e :
         {Expect{"games/bridge/wood.json",
                 "letter",
                 {"idle_1", "idle_3", "action_0", "action_1", "action_2", "action_3"}},
          Expect{"games/bridge/bubble.json", "wish", {"action", "idle", "action_off"}}}) {
        std::string error;
        const auto data = load_skeleton((asset_dir() / e.path).string(), store, &error);
        ASSERT_TRUE(data) << e.path << ": " << error;
        SkeletonInstance instance(data);
        const auto slots = instance.slot_names();
        EXPECT_NE(std::find(slots.begin(), slots.end(), e.slot), slots.end()) << e.path;
        for (const std::string& a : e.animations)
            EXPECT_TRUE(instance.has_animation(a)) << e.path << " " << a;
    }
}

}  // namespace
}  // namespace lt::test
