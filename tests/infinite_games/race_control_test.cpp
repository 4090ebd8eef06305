// The race's controller: the order of the tracks in a visit, bad track files skipped without a
// crash, the exit reports once per track, the hold hint's timing and the touch area's fingers.

#include <gtest/gtest.h>

#include <set>

#include "curriculum/ui/help_hand.h"
#include "infinite_games/race/race_btn_horn.h"
#include "infinite_games/race/race_scenery.h"
#include "platform/device/ad_service.h"
#include "shell/sound/fsnd.h"
#include "shell/touch/btn_home.h"
#include "tests/infinite_games/race_fixtures.h"

namespace lt::test {
namespace {

// The splash's call: the track in play ends and the next one is built.
void next_track(Harness& h) {
    // User event 15 on the controller ends the track. An interstitial may come up with it and is
    // closed at once, then two frames let the next track settle before the caller looks at it.
    h.world().perform_user(race_controller()->id(), 15);
    if (h.count("ad_screen") > 0) h.engine().service<AdService>().close_interstitial();
    h.run_frames(2);
}

TEST(RaceTracks, TheFirstTenOfAVisitAreAllTenAndNoneFollowsItself) {
    Harness h;
    enter_race(h);
    // The track built on entry counts as the first, so the 24 changes below give an order of 25.
    std::vector<int> order{race_controller()->track_number};
    // Taken on the first track, as the baseline for the leak check at the end.
    const std::size_t entities = h.world().entity_count();
    for (int i = 1; i < 25; ++i) {
        next_track(h);
        order.push_back(race_controller()->track_number);
        // Only this track's world is left.
        ASSERT_EQ(h.count("race_word_plate") + h.count("race_character") + h.count("race_sky") +
                      h.count("camera_control"),
                  4);
        // At most two entities for each slot. Letters left from an earlier track would soon push
        // the count past this.
        ASSERT_LE(h.count("race_letter") + h.count("glow_letter"), 2 * max_race_slots);
    }
    EXPECT_EQ(std::set<int>(order.begin(), order.begin() + 10).size(), 10u);
    // Checks all 25 in a row, so a repeat where one round of ten ends and the next begins is
    // caught too.
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << i;
    // The margin allows for tracks of different sizes. With tracks of equal size, a leak of 9
    // entities per change would add 216 over 24 changes and fail.
    EXPECT_LE(h.world().entity_count(), entities + 200) << "each track's world is torn down";
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(RaceTracks, TheFirstTrackGreetsAndEveryLaterOneAnnouncesItself) {
    Harness h;
    enter_race(h);
    // Lists every sound entity alive, so comparing with a single name also proves that no other
    // line is playing. After the change the greeting must be gone.
    auto lines = [&] {
        std::vector<std::string> names;
        for (const fsnd* f : h.all<fsnd>()) names.push_back(f->name);
        return names;
    };
    EXPECT_EQ(lines(), std::vector<std::string>{"g_race_1"});
    next_track(h);
    EXPECT_EQ(lines(), std::vector<std::string>{"g_race_4"});
}

// Each broken file takes the place of one track; the child rides the one good track.
TEST(RaceTracks, BadTrackFilesAreLoggedAndTheNextTrackIsTaken) {
    TrackFolder folder;
    // The texts run from broken JSON and missing keys to complete files with unusable contents.
    // The test asks only that each one is refused and logged, not for what reason.
    const std::vector<std::string> broken{
        R"({"road_x": 0})",
        "{ \"road_x\": 0, \"road_y\": 40",
        "not a track at all",
        R"({"road_x":0,"road_y":400,"max_road_parts":0,"road_pos":[[1]],"obstacle_pos":[],
            "numbers_pos":[],"signs_pos":[],"trees_pos":[]})",
        R"({"road_x":0,"road_y":400,"max_road_parts":2,"road_pos":[[1,2]],"obstacle_pos":[],
            "numbers_pos":[],"signs_pos":[],"trees_pos":[]})",
        R"({"road_x":0,"road_y":400,"max_road_parts":2,"road_pos":[],"obstacle_pos":[],
            "numbers_pos":[],"signs_pos":[],"trees_pos":[]})",
        R"({"road_x":0,"road_y":400,"max_road_parts":1,"road_pos":[[4,4],[4,4]],
            "obstacle_pos":[[1,2]],"numbers_pos":[],"signs_pos":[],"trees_pos":[]})",
        R"({"road_x":0,"road_y":400,"max_road_parts":1,"road_pos":[[4,4],[4,4]],
            "obstacle_pos":[[300,0,0,"finish"]],"numbers_pos":[[1,1,0,"number_11"]],
            "signs_pos":[],"trees_pos":[]})",
        R"({"road_x":0,"road_y":400,"max_road_parts":1,"road_pos":[[4,4],[4,4]],
            "obstacle_pos":[[300,0,0,"finish"]],"numbers_pos":[],"signs_pos":[],"trees_pos":[]})",
    };
    // Fills tracks 1 to 9, which leaves 10 as the only one that can be ridden.
    for (std::size_t i = 0; i < broken.size(); ++i)
        folder.write(static_cast<int>(i) + 1, broken[i]);
    HarnessOptions o;
    o.assets_dir = folder.root;
    Harness h(o);
    enter_race(h);
    // With a single good track the rule that none follows itself has to give way, otherwise the
    // search would never end.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(race_controller()->track_number, 10);
        EXPECT_NE(rider(), nullptr);
        next_track(h);
    }
    // Each bad file is logged once, when it is first tried.
    int refused = 0;
    for (const std::string& line : h.error_lines()) {
        EXPECT_NE(line.find("ERROR, can't load fileinfinite_games/race/tracks/lvl_"),
                  std::string::npos)
            << line;
        ++refused;
    }
    // Nine lines after five builds: a refused file is not logged again when later tracks are
    // chosen.
    EXPECT_EQ(refused, 9);
}

TEST(RaceTracks, WithNoTrackToRideTheChildIsTakenBackToTheMenu) {
    TrackFolder folder;
    // An empty list is valid JSON but no track, so all ten files are refused.
    for (int n = 1; n <= 10; ++n) folder.write(n, "[]");
    HarnessOptions o;
    o.assets_dir = folder.root;
    Harness h(o);
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    room_goto_ext("rm_game_race");
    // The race room has to be seen first. The test starts in the menu, so the wait below could
    // otherwise be met before the room ever changed.
    ASSERT_TRUE(h.run_until([&] { return h.room() == "rm_game_race"; }, 300, "the race"));
    EXPECT_TRUE(run_until_settled(h, "rm_menu", 300));
    // One line per file shows that the search tries each track once and then gives up.
    EXPECT_EQ(h.error_lines().size(), 10u);
    const auto events = scooter_events(h.engine());
    EXPECT_EQ(count_of(events, "101_exit_fail"), 1);
    EXPECT_EQ(count_of(events, "1_enter"), 0) << "nothing was built";
}

// Leaving by the home button: mid-track, or once the rider rests beyond the finish (during the
// praise, before the splash), when the track counts as finished.
struct ExitCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    bool finished;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// ExitCase. Without it a failure would print the case as raw bytes.
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class RaceExit : public testing::TestWithParam<ExitCase> {};

TEST_P(RaceExit, EachTrackLeftReportsItsExitOnceAndFailedOnlyWhenUnfinished) {
    Harness h;
    enter_race(h);
    // User event 3 puts the controller in its finished state without riding the track. The 30
    // frames that follow are short enough to leave during the praise.
    if (GetParam().finished) h.world().perform_user(race_controller()->id(), 3);
    h.run_frames(30);
    h.tap(h.find<btnHome>()->x, h.find<btnHome>()->y);
    ASSERT_TRUE(run_until_settled(h, "rm_menu", 900));
    const auto events = scooter_events(h.engine());
    EXPECT_EQ(count_of(events, "101_exit_fail"), GetParam().finished ? 0 : 1);
    EXPECT_EQ(count_of(events, "100_exit_success"), GetParam().finished ? 1 : 0);
    EXPECT_EQ(count_of(events, "102_exit"), 1);
}

INSTANTIATE_TEST_SUITE_P(Home, RaceExit,
                         testing::Values(ExitCase{"mid_track", false},
                                         ExitCase{"after_the_finish", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RaceHints, WithTheTutorialDueTheHoldHintComesAfterFourSecondsAndClearsIt) {
    Harness h;
    enter_race(h, true);
    race_control* c = race_controller();
    // Entering has already used some frames of the four seconds, so the remaining time is read
    // from the alarm. The test then stops one frame short of it and steps just past it.
    const int due = c->alarm(10);
    EXPECT_GT(due, seconds(4) - 30) << "four seconds from the build";
    h.run_frames(due - 1);
    EXPECT_FALSE(h.find<help_hand>());
    h.run_frames(2);
    const help_hand* hand = h.find<help_hand>();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->my_type, "hold");
    EXPECT_EQ(g().setting.number("race_tutor_help"), 0);
    // Then it comes again after every idle spell of help_timer seconds.
    EXPECT_NEAR(c->alarm(10), seconds(g().help_timer), 2);
}

TEST(RaceHints, WithTheHornTutorialDueTheHornHintComesFiveSecondsIntoAHoldWhileABirdIsInView) {
    Harness h;
    enter_race(h, false, true);
    race_control* c = race_controller();
    // An alarm at -1 is off. The wait counts from the start of a hold, not from the build.
    EXPECT_EQ(c->alarm(11), -1) << "the build's five seconds are cancelled at once";
    // Placed at the camera's x so that a bird is in view when the five seconds are up.
    auto* bird = h.world().create<race_bird>(h.find<camera_control>()->x, 300, 23);
    h.world().perform_user(bird->id(), 0);
    hold_throttle(h);
    // Stops just short of five seconds, then four more frames carry the hold past it.
    h.run_frames(seconds(5) - 2);
    EXPECT_EQ(h.count("help_hand"), 0);
    h.run_frames(4);
    ASSERT_EQ(h.count("help_hand"), 1);
    EXPECT_EQ(h.find<help_hand>()->my_type, "click");
    h.touch_up(0);
    h.run_frames(2);
    EXPECT_EQ(c->alarm(11), -1) << "a release cancels the horn hint";
}

TEST(RaceTouch, ASecondFingerChangesNothingAndTheHornIsNoThrottle) {
    Harness h;
    enter_race(h);
    const race_btn_horn* horn = h.find<race_btn_horn>();
    // Finger 1 presses the horn while no other finger is down, so a throttle hold could come only
    // from the horn.
    h.touch_down(1, horn->x, horn->y);
    h.run_frames(20);
    EXPECT_FALSE(rider()->mouse_pressed) << "the horn is no throttle";
    EXPECT_TRUE(horn->md);
    h.touch_up(1);
    hold_throttle(h, 0);
    h.run_frames(2);
    EXPECT_TRUE(rider()->mouse_pressed);
    // The hold belongs to finger 0, which began it. Finger 2 joins and lifts without effect, and
    // only lifting finger 0 ends the hold.
    hold_throttle(h, 2);
    h.run_frames(2);
    h.touch_up(2);
    h.run_frames(2);
    EXPECT_TRUE(rider()->mouse_pressed) << "lifting the second finger does not end the hold";
    h.touch_up(0);
    h.run_frames(2);
    EXPECT_FALSE(rider()->mouse_pressed);
    const auto events = scooter_events(h.engine());
    EXPECT_EQ(count_of(events, "3_tap_horn"), 1);
    EXPECT_TRUE(race_controller()->btn_horn_tapped);
}

}  // namespace
}  // namespace lt::test
