// A child's first game from a fresh save: the menu's play button, the letter "a" traced stroke by
// stroke, and home again with the home button.

#include <gtest/gtest.h>

#include "shell/touch/btn_home.h"
#include "tests/letter_games/tracing_fixtures.h"

namespace lt::test {
namespace {

TEST(TracingRoundTrip, FromAFreshSavePlayTraceTheLetterAAndComeHome) {
    Harness h;
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    const auto play = h.world().all("menu_btn_play");
    ASSERT_FALSE(play.empty());
    h.tap(play.front()->x, play.front()->y);
    ASSERT_TRUE(run_until_settled(h, "rm_game_tracing", 120));
    ASSERT_EQ(g().current_letter, "a");

    // A fresh save has the tutorial due: its hand shows the first stroke, then the child traces
    // whatever stroke is left to the finger.
    auto finished = [] { return tracing_control() && tracing_control()->tracing_finished; };
    while (!finished()) {
        ASSERT_TRUE(h.run_until(
            [&] {
                const tracing_character* w = walker(h);
                return finished() || (w && w->on_stroke() && w->mt_enable);
            },
            1500, "a stroke for the child"));
        if (finished()) break;
        Finger finger{h};
        ASSERT_TRUE(finger.trace());
        finger.lift();
    }
    ASSERT_TRUE(run_until_settled(h, "rm_game_find_woods", 3000));

    btnHome* home = h.find<btnHome>();
    ASSERT_NE(home, nullptr);
    h.tap(home->x, home->y);
    EXPECT_TRUE(run_until_settled(h, "rm_menu", 600));
    EXPECT_TRUE(h.error_lines().empty());
}

}  // namespace
}  // namespace lt::test
