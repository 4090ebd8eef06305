// The finger's rules on a stroke: a drag that leaves the stroke stops the character, a finger
// lifted before 85 % stops it until the child presses again, and after 85 % it finishes alone;
// the idle hint's hand, and the tutorial's demonstration of the first stroke.

#include <gtest/gtest.h>

#include <cmath>

#include "curriculum/ui/help_hand.h"
#include "tests/letter_games/tracing_fixtures.h"

namespace lt::test {
namespace {

// Where a finger that has left the stroke stands, seen from the character.
enum class Off { Backwards, FarOffTheLetter };

struct OffCase {
    const char* name;
    Off off;
};

class TracingOffStroke : public testing::TestWithParam<OffCase> {};

TEST_P(TracingOffStroke, ADragOffTheStrokeDoesNotAdvanceIt) {
    Harness h;
    enter_tracing(h, "b", false);
    ASSERT_TRUE(wait_for_stroke(h, 1));
    Finger finger{h};
    ASSERT_TRUE(finger.trace(0.3));
    const tracing_character* c = walker(h);
    const double reached = c->stroke_fraction();
    const auto& samples = c->character_path->points();
    const PathPoint& ahead = samples[static_cast<std::size_t>(
        std::min<double>(std::floor(reached * samples.size()) + 1, samples.size() - 1))];
    const double dx = ahead.x - c->x, dy = ahead.y - c->y, d = std::hypot(dx, dy);
    for (int i = 0; i < 60; ++i) {
        if (GetParam().off == Off::Backwards)
            h.touch_move(0, c->x - 60 * dx / d + 0.5 * (i % 3), c->y - 60 * dy / d);
        else
            h.touch_move(0, 30 + i % 3, 30);
        h.run_frames(1);
    }
    EXPECT_NEAR(c->stroke_fraction(), reached, 0.02);
    EXPECT_EQ(c->path_speed, 0);
    EXPECT_EQ(c->current_element, 1);
    finger.lift();
}

INSTANTIATE_TEST_SUITE_P(Drags, TracingOffStroke,
                         testing::Values(OffCase{"backwards", Off::Backwards},
                                         OffCase{"far_off_the_letter", Off::FarOffTheLetter}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TracingLift, LiftedMidStrokeItWaitsAndThePressAgainCarriesItOn) {
    Harness h;
    enter_tracing(h, "b", false);
    ASSERT_TRUE(wait_for_stroke(h, 1));
    Finger first{h};
    ASSERT_TRUE(first.trace(0.5));
    first.lift();
    const tracing_character* c = walker(h);
    const double reached = c->stroke_fraction();
    h.run_frames(90);
    EXPECT_EQ(c->stroke_fraction(), reached);
    EXPECT_EQ(c->path_speed, 0);
    Finger again{h};
    ASSERT_TRUE(again.trace());
    again.lift();
    EXPECT_TRUE(wait_for_stroke(h, 2));
}

TEST(TracingLift, LiftedPastEightyFivePercentItFinishesTheStrokeAlone) {
    Harness h;
    enter_tracing(h, "b", false);
    ASSERT_TRUE(wait_for_stroke(h, 1));
    Finger finger{h};
    ASSERT_TRUE(finger.trace(0.86));
    finger.lift();
    EXPECT_TRUE(h.run_until([&] { return !walker(h) || !walker(h)->on_stroke(); }, 600,
                            "the stroke finished without the finger"));
    EXPECT_TRUE(wait_for_stroke(h, 2));
}

const help_hand* drag_hand(Harness& h) {
    const auto* hand = h.find<help_hand>();
    return hand && hand->my_type == "drag" ? hand : nullptr;
}

TEST(TracingHints, IdleForTheHintTimeAHandDragsAlongTheRestOfTheStrokeAndAPressRemovesIt) {
    Harness h;
    enter_tracing(h, "b", false);
    ASSERT_TRUE(wait_for_stroke(h, 1));
    h.run_frames(seconds(g().help_timer) - 30);
    EXPECT_EQ(drag_hand(h), nullptr);
    ASSERT_TRUE(h.run_until([&] { return drag_hand(h) != nullptr; }, 60, "the hint hand"));
    const auto& samples = walker(h)->character_path->points();
    EXPECT_EQ(drag_hand(h)->path_points_array.size(), 2 * samples.size());
    EXPECT_EQ(drag_hand(h)->_speed, 4);
    Finger finger{h};
    finger.press();
    EXPECT_EQ(h.find<help_hand>(), nullptr);
    ASSERT_TRUE(finger.trace());
    finger.lift();
}

TEST(TracingTutorial, TheHandDemonstratesTheFirstStrokeThenTheChildTracesAndTheFlagClears) {
    Harness h;
    enter_tracing(h, "a", true);
    ASSERT_TRUE(h.run_until([&] { return drag_hand(h) != nullptr; }, 1500, "the demonstration"));
    const tracing_character* c = walker(h);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->help_tracing);
    EXPECT_FALSE(c->mt_enable);
    ASSERT_TRUE(h.run_until([&] { return c->stroke_fraction() > 0.2; }, 1500,
                            "the character following the hand"));
    // The demonstration may carry the character past 85 %, and it then finishes stroke 1 alone.
    auto finished = [] { return tracing_control() && tracing_control()->tracing_finished; };
    while (!finished()) {
        ASSERT_TRUE(h.run_until(
            [&] {
                const tracing_character* w = walker(h);
                return finished() || (w && w->on_stroke() && w->mt_enable);
            },
            1500, "a stroke for the child"));
        if (finished()) break;
        EXPECT_EQ(g().setting.number("tutor_tracing", -1), 1);
        Finger finger{h};
        ASSERT_TRUE(finger.trace());
        finger.lift();
    }
    EXPECT_EQ(g().setting.number("tutor_tracing", -1), 0);
    EXPECT_TRUE(h.error_lines().empty());
}

}  // namespace
}  // namespace lt::test
