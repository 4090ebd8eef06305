// A monkey test: every room of the game takes 3,000 frames of random touches (up to five fingers
// going down, dragging and lifting anywhere on the screen, and the back key now and then) from a
// fixed seed, without a crash or an error line in the log.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "tests/harness/random_fingers.h"
#include "tests/shell/touch_fixtures.h"

namespace lt::test {
namespace {

constexpr std::uint64_t monkey_seed = 20260105;
constexpr int monkey_frames = 3000;

// Every room but rm_start, where each run begins anyway.
const std::vector<std::string>& monkey_rooms() {
    static const std::vector<std::string> rooms{"rm_free_res",
                                                "rm_inter",
                                                "rm_menu",
                                                "rm_menu_map",
                                                "rm_langSel",
                                                "rm_age_input",
                                                "rm_zagotovka",
                                                "rm_game_tracing",
                                                "rm_game_find_woods",
                                                "rm_game_bridge",
                                                "rm_game_platformer",
                                                "rm_game_race",
                                                "rm_game_assemble",
                                                "rm_game_popit",
                                                "rm_game_bath",
                                                "rm_game_coloring_gallery",
                                                "rm_game_coloring",
                                                "rm_path_redactor"};
    return rooms;
}

TEST(MonkeyRooms, TheListHoldsEveryRoomOfTheGame) {
    for (const std::string& room : rooms_but_start()) {
        EXPECT_NE(std::find(monkey_rooms().begin(), monkey_rooms().end(), room),
                  monkey_rooms().end())
            << room << " is not in the monkey's list";
    }
}

class Monkey : public ::testing::TestWithParam<std::string> {};

TEST_P(Monkey, RandomTouchesForThreeThousandFrames) {
    const std::string& room = GetParam();
    const auto index =
        std::find(monkey_rooms().begin(), monkey_rooms().end(), room) - monkey_rooms().begin();
    const std::uint64_t seed = monkey_seed + static_cast<std::uint64_t>(index);
    std::printf("monkey in %s: seed %llu\n", room.c_str(), static_cast<unsigned long long>(seed));
    HarnessOptions o;
    o.goto_room = room;
    o.seed = seed;
    Harness h(o);
    h.run_frames(5);
    RandomFingers fingers(h, seed);
    std::set<std::string> visited;
    for (int f = 0; f < monkey_frames; ++f) {
        fingers.step();
        if (fingers.chance() < 0.004) h.back();
        h.run_frames(1);
        visited.insert(h.room());
    }
    fingers.lift_all();
    h.run_frames(seconds(6));
    std::string rooms;
    for (const std::string& r : visited) rooms += " " + r;
    std::printf("monkey in %s: visited%s; ended in %s\n", room.c_str(), rooms.c_str(),
                h.room().c_str());
    EXPECT_EQ(h.error_lines(), std::vector<std::string>{}) << "seed " << seed;
    EXPECT_EQ(h.count("zastavka") + h.count("inter_setup") + h.count("transition_to_menu_control"),
              0)
        << "every transition finished";
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, Monkey, ::testing::ValuesIn(monkey_rooms()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace lt::test
