// Find the letter played to its end as a child plays it: tap after tap on the crowd of insects or
// balloons, with and without the tutorial's two demonstration taps, until more than 70 % are gone,
// the rest clear themselves, the letters light up and the round goes on to the bridge.

#include <gtest/gtest.h>

#include "letter_games/find_woods/find_woods_assets.h"
#include "letter_games/find_woods/wood.h"
#include "platform/skeleton/skeleton.h"
#include "tests/letter_games/find_woods_fixtures.h"

namespace lt::test {
namespace {

struct PlayCase {
    const char* name;
    const char* letter;
    const char* kind;
    bool tutorial;
    int crowd;    // entities left in play; 0 keeps every one placed
    int ends_at;  // the counted tap that ends the game
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class FindWoodsPlay : public testing::TestWithParam<PlayCase> {};

TEST_P(FindWoodsPlay, TappedToTheEndItGoesOnToTheBridge) {
    const PlayCase& c = GetParam();
    Harness h;
    enter_find_woods(h, c.letter, c.tutorial);
    wood_controller* ctl = wood_control();
    EXPECT_EQ(ctl->entity, c.kind);
    EXPECT_EQ(tap_games_reports(h, "1_enter"), 1);
    if (c.crowd == 0) {
        ASSERT_EQ(ctl->total_entities, wood_controller::spawn_attempts);
    } else {
        keep_entities(h, c.crowd);
    }
    const int total = ctl->total_entities;

    if (c.tutorial) {
        // Untouchable during the intro: a child's tap counts nothing.
        EXPECT_FALSE(child_may_tap());
        tap_topmost(h);
        EXPECT_EQ(ctl->total_clicked, 0);
        ASSERT_TRUE(h.run_until(child_may_tap, 1200, "the two demonstration taps"));
        EXPECT_EQ(ctl->total_clicked, 2);
    }
    EXPECT_EQ(tap_games_reports(h, "2_start"), 0);

    int finished_at = 0;
    while (!ctl->finding_finished) {
        const int before = ctl->total_clicked;
        ASSERT_NE(tap_topmost(h), nullptr);
        ASSERT_EQ(ctl->total_clicked, before + 1) << "a tap counts once";
        finished_at = ctl->total_clicked;
        if (finished_at == ctl->tutorial_auto_taps + 1) {
            EXPECT_EQ(tap_games_reports(h, "2_start"), 1) << "at the child's first own tap";
        }
    }
    EXPECT_EQ(finished_at, c.ends_at);
    // The rest clear themselves within 15 frames.
    h.run_frames(16);
    EXPECT_EQ(topmost_untapped(), nullptr);
    EXPECT_EQ(ctl->total_clicked, total);
    EXPECT_EQ(tap_games_reports(h, "3_finish"), 1);

    ASSERT_TRUE(h.run_until(
        [&] {
            const wood* w = h.find<wood>();
            return w && w->skeleton() && w->skeleton()->animation() == "show";
        },
        seconds(2) + 5, "the glow"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bridge", seconds(15)));
    EXPECT_EQ(g().setting.number("tutor_woods", -1), 0);
    EXPECT_EQ(tap_games_reports(h, "2_start"), 1);
    EXPECT_EQ(tap_games_reports(h, "3_finish"), 1);
    EXPECT_EQ(tap_games_reports(h, "100_exit_success"), 1);
    EXPECT_EQ(tap_games_reports(h, "102_exit"), 1);
    EXPECT_TRUE(h.error_lines().empty());
}

// 25 / 35 is the first share above 0.7; 21 / 30 is exactly 0.7, so 30 end at the 22nd. A game
// of one entity (or of three behind the two demonstration taps) starts and finishes at one tap.
INSTANTIATE_TEST_SUITE_P(
    Games, FindWoodsPlay,
    testing::Values(PlayCase{"insects", "a", woods_bugs, false, 0, 25},
                    PlayCase{"insects_tutorial", "a", woods_bugs, true, 0, 25},
                    PlayCase{"balloons", "s", woods_baloons, false, 0, 25},
                    PlayCase{"balloons_tutorial", "s", woods_baloons, true, 0, 25},
                    PlayCase{"thirty_insects", "t", woods_bugs, false, 30, 22},
                    PlayCase{"thirty_balloons_tutorial", "i", woods_baloons, true, 30, 22},
                    PlayCase{"one_balloon", "x", woods_baloons, false, 1, 1},
                    PlayCase{"three_insects_tutorial", "p", woods_bugs, true, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lt::test
