// A child's first game from a fresh save: the menu's play button, the letter "a" traced stroke by
// stroke, and home again with the home button.

#include <gtest/gtest.h>

#include "shell/touch/btn_home.h"
#include "tests/letter_games/tracing_fixtures.h"

namespace lt::test {
namespace {

TEST(TracingRoundTrip, FromAFreshSavePlayTraceTheLetterAAndComeHome) {
    Harness h;
    play_from_the_menu(h);

    // A fresh save has the tutorial due: its hand shows the first stroke, then the child traces
    // whatever stroke is left to the finger.
    trace_the_letter(h);
    ASSERT_TRUE(run_until_settled(h, "rm_game_find_woods", 3000));

    btnHome* home = h.find<btnHome>();
    ASSERT_NE(home, nullptr);
    h.tap(home->x, home->y);
    EXPECT_TRUE(run_until_settled(h, "rm_menu", 600));
    EXPECT_TRUE(h.error_lines().empty());
}

}  // namespace
}  // namespace lt::test
