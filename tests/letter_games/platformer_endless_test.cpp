// The endless platformer: three rounds in one room, each with the least used letter, counted
// alone when it is finished, greeted from the second round on, reported and followed by an
// interstitial, the pattern bag going on across them; and the home button leaving either mode.

#include <gtest/gtest.h>

#include <set>

#include "curriculum/words.h"
#include "letter_games/props/platformer_letter.h"
#include "services/ads/mediation.h"
#include "letter_games/props/toilet.h"
#include "shell/sound/fsnd.h"
#include "shell/touch/btn_home.h"
#include "tests/letter_games/platformer_fixtures.h"

namespace lt::test {
namespace {

// One controller pointer serves all three rounds, as the room is never left: a round's end shows
// as a step of `iteration`, not as a room change.
TEST(PlatformerEndless, ThreeRoundsOfTheLeastUsedLettersInOneRoom) {
    Harness h;
    enter_platformer(h, "a", false, true);
    platformer_control* ctl = platformer_ctl();
    ASSERT_TRUE(ctl->infinite);
    EXPECT_FALSE(g().infinite_game) << "taken by the controller";
    EXPECT_EQ(h.count("fsnd"), 0) << "the first round starts without a greeting";
    AdService& ads = h.engine().service<AdService>();
    ads.set_load_delay(1);

    std::set<std::string> letters;
    // Patterns left in the bag at the last finish. The next round's first pattern takes one, so 3
    // left must read 2 after the restart, while an emptied bag must read 7. The first round
    // doesn't look at it.
    std::size_t bag_at_end = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        const std::string letter = ctl->current_letter;
        EXPECT_TRUE(letters.insert(letter).second) << "a used letter is not the least used";
        EXPECT_EQ(ctl->iteration, round);
        EXPECT_EQ(h.count("platformer_character"), 1);
        EXPECT_EQ(h.count("camera_control"), 1);
        if (round > 0) {
            bool greeted = false;
            for (const fsnd* line : h.all<fsnd>()) greeted |= line->name == "g_platformer_7";
            EXPECT_TRUE(greeted);
            // The bag went on from the last round's patterns.
            EXPECT_EQ(ctl->pattern_bag.size(), bag_at_end == 0 ? 7 : bag_at_end - 1);
        }
        Jumper child{h};
        // Each play is one frame, so 6000 bounds a round that never reaches its cabin; the
        // assertion after the loop tells the two endings apart.
        for (int i = 0; i < 6000 && !h.find<toilet>(); ++i) child.play();
        ASSERT_NE(h.find<toilet>(), nullptr);
        // An interstitial is due and loaded when the round ends.
        mediation* handle = h.find<mediation>();
        ASSERT_NE(handle, nullptr);
        // Set by hand, so the ad is due without waiting out its interval; a load is prompted only
        // when no ad is ready yet.
        handle->time_inter = true;
        if (!handle->int_load) handle->set_alarm(mediation_load_alarm, 1);
        ASSERT_TRUE(h.run_until([&] { return handle->int_load; }, 30, "the ad to load"));
        // Taken before the round ends, so the wait below needs a new ad: in the third round two
        // have already been shown and only a further one passes.
        const int shown = ads.interstitials_shown();
        bag_at_end = ctl->pattern_bag.size();
        // Read while `iteration` still stands at this round, so the count comes from the finish
        // and not from the restart.
        EXPECT_EQ(words().priority_map.number(letter), 1) << "counted when finished";
        for (const std::string& word : get_words_for_letter(letter))
            EXPECT_EQ(words().priority_map.number(word), 0) << "its words are not";
        ASSERT_TRUE(h.run_until([&] { return ctl->iteration == round + 1; }, 900, "the end"));
        EXPECT_EQ(h.room(), "rm_game_platformer");
        // The scene is rebuilt: a new plate, the first pattern's letter, no cabin.
        for (const platformer_letter* l : h.all<platformer_letter>()) EXPECT_FALSE(l->collected);
        EXPECT_EQ(h.count("toilet"), 0);
        ASSERT_TRUE(h.run_until([&] { return ads.interstitials_shown() > shown; }, 300, "the ad"));
        close_ad(h);
    }
    EXPECT_EQ(jumps_count(h, "100_exit_success"), 3);
    EXPECT_EQ(jumps_count(h, "102_exit"), 3);
    // One on entering the room and one at each restart, 1 + 3: the fourth round has begun but not
    // ended, hence only three exits.
    EXPECT_EQ(jumps_count(h, "1_enter"), 4);
    for (const JumpsReport& r : jumps_events(h)) {
        EXPECT_EQ(r.group, "jumps");
        const std::string& first = r.values.front();
        // Here the platform is a second value, as in {"2_letter_fail", "platform_2"}; the letter
        // round joins both into "2_letter_fail_platform_2".
        if (first.starts_with("3_letter_number_") || first == "2_letter_fail") {
            EXPECT_EQ(r.values.size(), 2u) << first << ": with its platform";
        }
    }
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(PlatformerEndless, TheHomeButtonLeavesEitherModeAsAFailure) {
    // A new harness for each mode, so the reports read below belong to that mode alone.
    for (bool endless : {false, true}) {
        SCOPED_TRACE(endless ? "endless" : "letter round");
        Harness h;
        enter_platformer(h, "k", false, endless);
        h.run_frames(60);
        const btnHome* home = h.find<btnHome>();
        ASSERT_NE(home, nullptr);
        h.tap(home->x, home->y);
        // The condition also acts: an interstitial may come up on the way out, and `close_ad` does
        // nothing while none is on the screen, so it can be called at every check.
        ASSERT_TRUE(h.run_until(
            [&] {
                close_ad(h);
                return h.room() == "rm_menu";
            },
            600, "the menu"));
        ASSERT_TRUE(run_until_settled(h, "rm_menu"));
        const auto reports = jumps_reports(h);
        // Guards the index below, which counts back two from the end.
        ASSERT_GE(reports.size(), 2u);
        EXPECT_EQ(reports[reports.size() - 2], (std::vector<std::string>{"101_exit_fail"}));
        EXPECT_EQ(reports.back(), (std::vector<std::string>{"102_exit"}));
        // Read from the saved file: a finished letter has 1 there, one left by the home button
        // stays at 0.
        EXPECT_EQ(read_map(h.save_dir(), "progress.map")["k"], 0);
        EXPECT_TRUE(h.error_lines().empty());
    }
}

}  // namespace
}  // namespace lt::test
