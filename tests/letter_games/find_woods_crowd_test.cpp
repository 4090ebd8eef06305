// The crowd of find the letter: where it is placed and how it looks, how an insect runs off and a
// balloon bursts (once, whatever taps follow), the idle hints, the end without the voice, and the
// way home.

#include <gtest/gtest.h>

#include <cmath>

#include "curriculum/ui/help_hand.h"
#include "letter_games/find_woods/find_woods_assets.h"
#include "letter_games/find_woods/wood.h"
#include "platform/skeleton/skeleton.h"
#include "shell/sound/fsnd.h"
#include "shell/touch/btn_home.h"
#include "tests/letter_games/find_woods_fixtures.h"

namespace lt::test {
namespace {

// Gives an empty string for a null entity or one without a skeleton, so a wait can poll it before
// the entity exists: the comparison just fails and the wait goes on.
std::string animation_of(const Entity* e) {
    return e && e->skeleton() ? e->skeleton()->animation() : "";
}

// Another untapped entity lies under `e`'s position, where a finger then reaches it instead.
bool covered(const wood_entity* e) {
    // Tapped entities are skipped, so only one whose tap would still count makes this true.
    // Callers add 1 to the click count they expect when it does, and must ask before the tap,
    // while the positions still hold.
    for (const wood_entity* o : engine().world().all<wood_entity>())
        if (o != e && !o->tapped && o->hit_point(e->x, e->y, false)) return true;
    return false;
}

class FindWoodsCrowd : public testing::TestWithParam<std::string> {};

// The parameter is the letter. The kind of crowd is read from the controller, and the expected
// area, depth and animation follow from it.
TEST_P(FindWoodsCrowd, PlacedInTheAreaApartAndLayeredByKind) {
    Harness h;
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    g().current_letter = GetParam();
    g().setting.set("tutor_woods", 0);
    room_goto_ext("rm_game_find_woods");
    // Stops as soon as the controller exists instead of waiting for the room to settle: the
    // balloons' image_speed of 0 checked below is gone within 20 more frames.
    ASSERT_TRUE(h.run_until([&] { return wood_control() != nullptr; }, 60, "the room"));
    const wood_controller* ctl = wood_control();
    const bool bugs = ctl->entity == woods_bugs;
    const auto crowd = h.all<wood_entity>();
    ASSERT_EQ(static_cast<int>(crowd.size()), ctl->total_entities);
    // The size of the crowd is not fixed, so it is only bounded here, and the later tests work
    // from total_entities instead of a number.
    EXPECT_GE(ctl->total_entities, 30);
    EXPECT_LE(ctl->total_entities, wood_controller::spawn_attempts);
    // Width and height swap between the kinds. Half of each is kept inside the area, so an
    // insect's x runs from 62 + 95 = 157 to 962 - 95 = 867, and a balloon's from 139.5 to 884.5.
    const double w = bugs ? 190 : 155, hh = bugs ? 155 : 190;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const wood_entity* e = crowd[i];
        EXPECT_GE(e->x, 62 + w / 2);
        EXPECT_LE(e->x, 962 - w / 2);
        EXPECT_GE(e->y, 145 + hh / 2);
        EXPECT_LE(e->y, 575 - hh / 2);
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_GT(std::hypot(e->x - crowd[k]->x, e->y - crowd[k]->y), 50);
        EXPECT_EQ(e->entity, ctl->entity);
        EXPECT_TRUE(e->mt_enable);
        if (bugs) {
            EXPECT_EQ(e->depth, -e->y) << "lower insects cover higher ones";
            // The scale is 1 or -1: its sign is the way the insect faces, which later decides the
            // side it runs to.
            EXPECT_EQ(std::abs(e->image_xscale), 1);
            const std::string idle = animation_of(e);
            EXPECT_TRUE(idle == "idle_1" || idle == "idle_2" || idle == "idle_3") << idle;
        } else {
            // The first balloon has depth -3, the second -4 and so on. This needs the list to come
            // in the order the balloons were made.
            EXPECT_EQ(e->depth, -3.0 - static_cast<double>(i)) << "later balloons cover earlier";
            EXPECT_EQ(animation_of(e), "idle");
            EXPECT_EQ(e->image_speed, 0) << "a balloon waits a moment before it floats";
        }
    }
    h.run_frames(20);
    for (const wood_entity* e : h.all<wood_entity>()) EXPECT_EQ(e->image_speed, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FindWoodsCrowd, testing::Values("a", "s"),
                         [](const auto& info) { return info.param; });

TEST(FindWoodsInsect, RunsOffAtItsOwnHeightOnceAndASecondTapChangesNothing) {
    Harness h;
    enter_find_woods(h, "a", false);
    wood_controller* ctl = wood_control();
    for (int n = 0; n < 6; ++n) {
        // The entity and its idle state are read before the tap, because the tap changes the
        // animation and starts the run. The check on `tapped` then confirms that the tap reached
        // this same entity.
        wood_entity* e = topmost_untapped();
        ASSERT_NE(e, nullptr);
        const std::string idle = animation_of(e);
        const double y = e->y, x0 = e->x;
        const bool right = e->image_xscale < 0;
        tap_topmost(h);
        ASSERT_TRUE(e->tapped);
        EXPECT_FALSE(e->mt_enable);
        ASSERT_NE(e->bugs_path, nullptr);
        const PathPoint end = e->bugs_path->points().back();
        // A negative scale runs right, to 100 past the view's right edge; otherwise the path ends
        // 100 left of the view, at x = -100 when view_x is 0. The end keeps the insect's own y, so
        // the run is level.
        EXPECT_EQ(end.x, right ? g().view_x + g().game_width + 100 : g().view_x - 100);
        EXPECT_EQ(end.y, y);
        EXPECT_EQ(e->y, y);
        EXPECT_NEAR(std::abs(e->x - x0), 2 * 9, 1e-9) << "9 units a frame, for the tap's 2";
        const std::string action = animation_of(e);
        // From idle_2 and idle_3 the run is fixed, but from idle_1 it may be action_1 or action_3.
        // The seen action is accepted if it is action_3; anything else is compared with action_1
        // and fails unless it matches.
        const std::string expected = idle == "idle_2"       ? "action_5"
                                     : idle == "idle_3"     ? "action_7"
                                     : action == "action_3" ? "action_3"
                                                            : "action_1";
        EXPECT_EQ(action, expected) << "from " << idle;

        // Again, by a finger where it runs (the finger reaches what lies under it, if anything)
        // and as the hint hand or the closing tap press it.
        const int counted = ctl->total_clicked + (covered(e) ? 1 : 0);
        const double speed = e->path_speed, frame = e->skeleton()->frame();
        const PlayId sound = e->action_sound_id;
        h.tap(e->x, e->y);
        // Sent straight to the entity, so it arrives although mt_enable is already false. The
        // press handling itself has to ignore a tapped insect.
        h.world().perform(e, {EventKind::LeftPress, 0});
        EXPECT_EQ(ctl->total_clicked, counted);
        EXPECT_EQ(animation_of(e), action);
        // A restarted animation would fall back to an early frame, so a higher frame than before
        // shows that the same run continues. The unchanged sound id shows likewise that no second
        // sound replaced the first.
        EXPECT_GT(e->skeleton()->frame(), frame) << "its run goes on, not started again";
        EXPECT_EQ(e->path_speed, speed);
        EXPECT_EQ(e->action_sound_id, sound);
    }
    // Each leaves the screen at its side and is gone; the later half of a run is twice as fast.
    bool doubled = false;
    // Uses the controller's count, not the six taps, since a second tap may have hit an insect
    // lying underneath. With 30 insects and 7 counted, 23 must remain.
    const int left = ctl->total_entities - ctl->total_clicked;
    for (int f = 0; f < 400 && h.count("wood_entity") > left; ++f) {
        // Speeds are looked at before every frame, because a runner is removed at the end of its
        // path and its doubled speed could not be read afterwards.
        for (const wood_entity* e : h.all<wood_entity>())
            doubled = doubled || (e->tapped && e->path_speed == 2 * e->bugs_speed);
        h.run_frames(1);
    }
    EXPECT_EQ(h.count("wood_entity"), left);
    EXPECT_TRUE(doubled);
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(FindWoodsBalloon, BurstsOnceAndATapDuringItsBurstChangesNothing) {
    Harness h;
    enter_find_woods(h, "s", false);
    wood_controller* ctl = wood_control();
    wood_entity* e = tap_topmost(h);
    ASSERT_NE(e, nullptr);
    // The id outlives the balloon. Once the burst ends the entity is gone, so the wait looks it up
    // by id and `e` must not be used any more.
    const EntityId id = e->id();
    EXPECT_EQ(ctl->total_clicked, 1);
    EXPECT_EQ(animation_of(e), "boom");
    EXPECT_FALSE(e->mt_enable);
    const double frame = e->skeleton()->frame();
    const int counted = ctl->total_clicked + (covered(e) ? 1 : 0);
    h.tap(e->x, e->y);
    h.world().perform(e, {EventKind::LeftPress, 0});
    EXPECT_EQ(ctl->total_clicked, counted);
    EXPECT_EQ(animation_of(e), "boom");
    EXPECT_GT(e->skeleton()->frame(), frame) << "its burst goes on, not started again";
    ASSERT_TRUE(h.run_until([&] { return h.world().get(id) == nullptr; }, 60, "the burst's end"));
    EXPECT_EQ(ctl->total_clicked, counted);
}

// The voices are listed in the order they are expected: the insects repeat one line, while the
// balloons alternate between two, starting with g_baloons_3.
struct HintCase {
    const char* letter;
    std::vector<std::string> voices;  // of the first hints, in turn
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.letter;
}

class FindWoodsHints : public testing::TestWithParam<HintCase> {};

TEST_P(FindWoodsHints, IdleAHandPointsAtTheTopmostAndAVoiceAsksThenATapRemovesIt) {
    Harness h;
    enter_find_woods(h, GetParam().letter, false);
    wood_controller* ctl = wood_control();
    for (const std::string& voice : GetParam().voices) {
        // Each hint must come within one full help_timer, with 5 frames to spare, counted from the
        // end of the hand before it.
        ASSERT_TRUE(h.run_until([&] { return h.count("help_hand") > 0; },
                                seconds(g().help_timer) + 5, "a hint"));
        const help_hand* hand = h.find<help_hand>();
        const wood_entity* top = topmost_untapped();
        EXPECT_EQ(hand->my_type, "click");
        EXPECT_EQ(hand->x, top->x);
        EXPECT_EQ(hand->y, top->y);
        const fsnd* line = h.find<fsnd>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->name, voice);
        // The hand only shows: it presses nothing.
        ASSERT_TRUE(h.run_until([&] { return h.count("help_hand") == 0; }, 60, "the hand's end"));
        EXPECT_EQ(ctl->total_clicked, 0);
    }
    // One more hint is awaited so that a hand is on screen when the tap comes; otherwise its
    // removal would prove nothing.
    ASSERT_TRUE(h.run_until([&] { return h.count("help_hand") > 0; }, seconds(g().help_timer) + 5,
                            "a hint"));
    tap_topmost(h);
    EXPECT_EQ(h.count("help_hand"), 0);
    EXPECT_EQ(ctl->total_clicked, 1);
    // The tap starts the wait for the next hint afresh, and the alarm has counted down once by the
    // time it is read: a wait of 600 frames would show 599.
    EXPECT_EQ(ctl->alarm(wood_controller::alarm_hint), seconds(g().help_timer) - 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FindWoodsHints,
                         testing::Values(HintCase{"a", {"g_bugs_2", "g_bugs_2"}},
                                         HintCase{"s",
                                                  {"g_baloons_3", "g_baloons_2", "g_baloons_3"}}),
                         [](const auto& info) { return std::string(info.param.letter); });

TEST(FindWoodsEnd, WithTheVoicesOffItEndsTwoSecondsAfterTheGlow) {
    Harness h;
    enter_find_woods(h, "s", false);
    // Switched off only after the room is entered and before the first tap, so the whole search
    // and its end run without voices.
    g().sound = 0;
    while (!wood_control()->finding_finished) ASSERT_NE(tap_topmost(h), nullptr);
    // The wood may not be found yet while this polls; animation_of then gives an empty string and
    // the wait continues.
    ASSERT_TRUE(h.run_until([&] { return animation_of(h.find<wood>()) == "show"; }, seconds(3),
                            "the glow"));
    const auto glow = h.frame();
    // The limit of 3 seconds only keeps the wait from hanging. The exact length, 2 seconds from
    // the first frame seen with the glow, is checked by the frame difference below.
    ASSERT_TRUE(h.run_until([&] { return wood_control() == nullptr; }, seconds(3), "the end"));
    EXPECT_EQ(h.frame() - glow, static_cast<std::uint64_t>(seconds(2)));
    EXPECT_TRUE(run_until_settled(h, "rm_game_bridge"));
    EXPECT_EQ(tap_games_reports(h, "3_finish"), 1);
}

TEST(FindWoodsHome, HomeDuringTheTutorialLeavesItDueAndReportsTheFailedExit) {
    Harness h;
    enter_find_woods(h, "a", true);
    btnHome* home = h.find<btnHome>();
    ASSERT_NE(home, nullptr);
    h.tap(home->x, home->y);
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    // Leaving sends the failed exit and the general exit once each, and never the success report.
    EXPECT_EQ(tap_games_reports(h, "101_exit_fail"), 1);
    EXPECT_EQ(tap_games_reports(h, "100_exit_success"), 0);
    EXPECT_EQ(tap_games_reports(h, "102_exit"), 1);
    // The default of -1 keeps a missing setting apart from a stored 0. Only a stored 1, the
    // tutorial still due, passes.
    EXPECT_EQ(g().setting.number("tutor_woods", -1), 1);
    EXPECT_TRUE(h.error_lines().empty());
}

}  // namespace
}  // namespace lt::test
