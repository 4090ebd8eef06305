// A whole letter round from a fresh save, played by touches: the menu's play button, the letter
// "a" traced, found under the crowd, carried over the bridge and collected three times by the
// runner, and on to the tracing of "s", with the progress, the use counts and the last letter
// saved.

#include <gtest/gtest.h>

#include "tests/letter_games/bridge_fixtures.h"
#include "tests/letter_games/find_woods_fixtures.h"
#include "tests/letter_games/platformer_fixtures.h"
#include "tests/letter_games/tracing_fixtures.h"

namespace lt::test {
namespace {

void find_the_letter(Harness& h) {
    ASSERT_TRUE(h.run_until(child_may_tap, 1200, "the crowd open to taps"));
    while (wood_control() && !wood_control()->finding_finished) ASSERT_NE(tap_topmost(h), nullptr);
}

// Drags every plank the child is given (the tutorial's hand lays the first) until the rider has
// crossed into the next room.
void cross_the_bridge(Harness& h) {
    for (;;) {
        ASSERT_TRUE(h.run_until(
            [&] {
                const bridge_wood* w = free_plank(h);
                return h.room() != "rm_game_bridge" ||
                       (w && w->mt_enable && skeleton_animation(*w) == "idle_1");
            },
            3000, "a plank for the child, or the next room"));
        if (h.room() != "rm_game_bridge") return;
        ASSERT_TRUE(drag_plank_into_gap(h));
    }
}

TEST(LetterRound, AWholeRoundByTouchesFromTracingToTheNextLettersTracing) {
    Harness h;
    play_from_the_menu(h);

    trace_the_letter(h);
    ASSERT_TRUE(run_until_settled(h, "rm_game_find_woods", 3000));
    find_the_letter(h);
    ASSERT_TRUE(run_until_settled(h, "rm_game_bridge", 900));
    cross_the_bridge(h);
    ASSERT_TRUE(run_until_settled(h, "rm_game_platformer"));

    // The tutorial's hand jumps first; then the child jumps when it pays.
    Jumper child{h};
    for (int i = 0; i < 12000 && h.room() == "rm_game_platformer"; ++i) child.play();
    ASSERT_TRUE(h.run_until(
        [&] {
            close_ad(h);
            return h.room() == "rm_game_tracing" && h.count("swap_room") == 0 &&
                   h.count("free_res_carrier") == 0;
        },
        900, "the next letter's tracing"));
    EXPECT_EQ(g().current_letter, "s");
    ASSERT_NE(tracing_control(), nullptr);
    EXPECT_EQ(tracing_control()->symbol_name, "s");

    const auto progress = read_map(h.save_dir(), "progress.map");
    for (const auto& [letter, done] : progress.items()) {
        if (letter == "last_letter") continue;
        EXPECT_EQ(done, letter == "a" ? 1 : 0) << letter;
    }
    EXPECT_EQ(progress["last_letter"], "s");
    const auto counts = read_map(h.save_dir(), "priority.map");
    for (const auto& [key, value] : counts.items()) {
        const bool used = key == "a" || key == "apple" || key == "ant" || key == "arrow";
        EXPECT_EQ(value, used ? 1 : 0) << key;
    }
    const auto settings = read_map(h.save_dir(), "setting.map");
    for (const char* tutorial : {"tutor_tracing", "tutor_woods", "tutor_bridge", "tutor_platformer"})
        EXPECT_EQ(settings[tutorial], 0) << tutorial;
    EXPECT_TRUE(h.error_lines().empty());
}

}  // namespace
}  // namespace lt::test
