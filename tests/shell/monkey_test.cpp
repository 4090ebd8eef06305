// A monkey test: every room of the game takes 3,000 frames of random touches (up to five fingers
// going down, dragging and lifting anywhere on the screen, and the back key now and then) from a
// fixed seed, without a crash or an error line in the log.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>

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
    Harness h(HarnessOptions{.start = false});
    for (const std::string& room : h.engine().rooms().names()) {
        if (room == "rm_start") continue;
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
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> chance(0, 1);
    bool held[Input::device_count] = {};
    double px[Input::device_count] = {}, py[Input::device_count] = {};
    const auto spot = [&](int d) {
        const Globals& gl = g();
        px[d] = gl.view_x + chance(rng) * gl.game_width;
        py[d] = gl.view_y + chance(rng) * gl.game_height;
    };
    std::set<std::string> visited;
    for (int f = 0; f < monkey_frames; ++f) {
        for (int d = 0; d < Input::device_count; ++d) {
            const double c = chance(rng);
            if (!held[d] && c < (d == 0 ? 0.15 : 0.03)) {
                spot(d);
                h.touch_down(d, px[d], py[d]);
                held[d] = true;
            } else if (held[d] && c < 0.25) {
                h.touch_up(d);
                held[d] = false;
            } else if (held[d] && c < 0.6) {
                px[d] += (chance(rng) - 0.5) * 80;
                py[d] += (chance(rng) - 0.5) * 80;
                h.touch_move(d, px[d], py[d]);
            }
        }
        if (chance(rng) < 0.004) h.back();
        h.run_frames(1);
        visited.insert(h.room());
    }
    for (int d = 0; d < Input::device_count; ++d)
        if (held[d]) h.touch_up(d);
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
