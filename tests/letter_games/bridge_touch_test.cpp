// The planks under the finger: a drop short of the gap flies back to where the plank was lifted,
// a second finger cannot take another plank while one is held, a plank pressed while it still
// appears has somewhere to fly back to, the idle hint, and the tutorial's hand that carries the
// real plank into the first gap.

#include <gtest/gtest.h>

#include <cmath>

#include "curriculum/ui/help_hand.h"
#include "letter_games/bridge/bridge_skeleton.h"
#include "tests/letter_games/bridge_fixtures.h"

namespace lt::test {
namespace {

TEST(BridgePlanks, ADropShortOfTheGapFliesBackWithItsReport) {
    Harness h;
    enter_bridge(h, "s", false);
    ASSERT_TRUE(wait_for_open_word(h));
    bridge_wood* w = free_plank(h);
    const bridge_placement* gap = open_gap(h);
    const double rest_x = w->x, rest_y = w->y;
    const std::size_t before = sent_count(h.engine());
    PlankFinger finger{h};
    ASSERT_TRUE(finger.press(*w));
    finger.wait_for_lift(*w);
    // Half way, and no nearer than 150 to the gap.
    const double tx = (rest_x + gap->x) / 2, ty = (rest_y + gap->y) / 2;
    ASSERT_GT(std::hypot(gap->x - tx, gap->y - ty), 150);
    finger.drag_to(
        tx, ty, [] { return false; }, 200);
    EXPECT_GT(std::hypot(w->x - rest_x, w->y - rest_y), 100);
    finger.lift();
    EXPECT_FALSE(w->md);
    EXPECT_TRUE(bridge_sent(h.engine(), "s", "2_fail_letter", before));
    ASSERT_TRUE(h.run_until([&] { return !w->on_path(); }, 120, "the flight back"));
    EXPECT_DOUBLE_EQ(w->x, rest_x);
    EXPECT_DOUBLE_EQ(w->y, rest_y);
    EXPECT_EQ(skeleton_animation(*w), "action_2");
    EXPECT_EQ(w->depth, -5);
    EXPECT_FALSE(w->placed);
    EXPECT_TRUE(gap->visible);
    // The hint timer runs again.
    EXPECT_GT(bridge_control()->alarm(10), 0);
    EXPECT_FALSE(bridge_sent(h.engine(), "s", "3_letter_1"));
}

TEST(BridgePlanks, ASecondPressWhileOneIsHeldIsIgnored) {
    Harness h;
    enter_bridge(h, "s", false);
    ASSERT_TRUE(wait_for_open_word(h));
    auto planks = h.all<bridge_wood>();
    ASSERT_EQ(planks.size(), 3u);
    PlankFinger first{h, 0}, second{h, 1};
    ASSERT_TRUE(first.press(*planks[0]));
    first.wait_for_lift(*planks[0]);
    const double x1 = planks[1]->x, y1 = planks[1]->y;
    EXPECT_FALSE(second.press(*planks[1]));
    EXPECT_EQ(skeleton_animation(*planks[1]), "idle_1");
    second.drag_to(
        x1 + 120, y1 + 150, [] { return false; }, 30);
    EXPECT_FALSE(planks[1]->md);
    EXPECT_DOUBLE_EQ(planks[1]->x, x1);
    EXPECT_DOUBLE_EQ(planks[1]->y, y1);
    second.lift();
    // The first finger still leads its plank.
    first.drag_to(
        planks[0]->x + 80, planks[0]->y + 100, [] { return false; }, 30);
    EXPECT_TRUE(planks[0]->md);
    EXPECT_NEAR(planks[0]->y, first.fy, 2);
    first.lift();
}

TEST(BridgePlanks, APlankPressedWhileItAppearsFliesBackToWhereItWasMade) {
    Harness h;
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    g().current_letter = "s";
    g().setting.set("tutor_bridge", 0);
    room_goto_ext("rm_game_bridge");
    ASSERT_TRUE(h.run_until([&] { return h.count("bridge_wood") == 3; }, 300, "the planks"));
    bridge_wood* w = h.all<bridge_wood>().front();
    ASSERT_EQ(skeleton_animation(*w), "action_0");
    const double made_x = w->x, made_y = w->y;
    // As the hint hand presses a plank: straight to its events, whatever the touch layer allows.
    w->mt_mouse_x = w->x;
    w->mt_mouse_y = w->y;
    h.world().perform(w, {EventKind::LeftPress, 0});
    ASSERT_TRUE(w->md);
    EXPECT_TRUE(w->can_drag);
    w->mt_mouse_x += 200;
    w->mt_mouse_y += 160;
    h.run_frames(10);
    EXPECT_GT(std::hypot(w->x - made_x, w->y - made_y), 100);
    h.world().perform(w, {EventKind::GlobalRelease, 0});
    ASSERT_TRUE(h.run_until([&] { return !w->on_path(); }, 120, "the flight back"));
    EXPECT_DOUBLE_EQ(w->x, made_x);
    EXPECT_DOUBLE_EQ(w->y, made_y);
}

TEST(BridgeHints, AnIdleChildSeesTheDragFromPlankToGapAgainAndAgain) {
    Harness h;
    enter_bridge(h, "s", false);
    ASSERT_TRUE(wait_for_open_word(h));
    const int wait = seconds(g().help_timer);
    ASSERT_TRUE(h.run_until([&] { return h.count("help_hand") == 1; }, wait + 5, "the hint"));
    const help_hand* hand = h.find<help_hand>();
    const bridge_wood* w = free_plank(h);
    const bridge_placement* gap = open_gap(h);
    EXPECT_EQ(hand->my_type, "drag");
    EXPECT_EQ(hand->path_points_array, (std::vector<double>{w->x, w->y, gap->x, gap->y}));
    EXPECT_FALSE(hand->object_to_interract.valid());
    EXPECT_TRUE(h.run_until([&] { return h.count("help_hand") == 0; }, wait, "the hand's end"));
    EXPECT_TRUE(h.run_until([&] { return h.count("help_hand") == 1; }, wait, "the next hint"));
    // A press takes the hand away and stops the timer.
    PlankFinger finger{h};
    ASSERT_TRUE(finger.press(*free_plank(h)));
    EXPECT_EQ(h.count("help_hand"), 0);
    EXPECT_EQ(bridge_control()->alarm(10), -1);
    finger.lift();
}

TEST(BridgeTutorial, TheHandCarriesTheRealPlankIntoTheFirstGap) {
    Harness h;
    enter_bridge(h, "s", true);
    ASSERT_TRUE(bridge_control()->tutorial);
    // The child cannot take the planks of the first word.
    ASSERT_TRUE(h.run_until([&] { return h.count("help_hand") == 1; }, 1200, "the hand"));
    for (const bridge_wood* w : h.all<bridge_wood>()) EXPECT_FALSE(w->mt_enable);
    const bridge_wood* carried = free_plank(h);
    EXPECT_EQ(h.find<help_hand>()->object_to_interract, carried->id());
    ASSERT_TRUE(h.run_until([&] { return carried->placed; }, 600, "the plank in the gap"));
    EXPECT_EQ(h.count("help_hand"), 0);
    EXPECT_TRUE(bridge_sent(h.engine(), "s", "3_letter_1"));
    // The next word is the child's.
    ASSERT_TRUE(wait_for_open_word(h, 1500));
    for (const bridge_wood* w : h.all<bridge_wood>()) {
        EXPECT_TRUE(w->placed || w->mt_enable);
    }
    EXPECT_TRUE(drag_plank_into_gap(h));
}

}  // namespace
}  // namespace lt::test
