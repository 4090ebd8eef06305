// A child who holds the screen the whole way rides each of the ten generated tracks over its
// hills, round its loop and off its ramps to the finish, and takes every letter of the word.

#include <gtest/gtest.h>

#include "infinite_games/race/race_word_plate.h"
#include "platform/device/ad_service.h"
#include "tests/infinite_games/race_fixtures.h"

namespace lt::test {
namespace {

class RaceRide : public testing::TestWithParam<int> {};

TEST_P(RaceRide, HoldingTheThrottleTheRiderReachesTheFinish) {
    const int track = GetParam();
    Harness h;
    enter_race(h);
    race_control* c = race_controller();
    if (c->track_number != track) {
        // The splash's call with this track next.
        c->unused_tracks = {track};
        h.world().perform_user(c->id(), 15);
        if (h.count("ad_screen") > 0) h.engine().service<AdService>().close_interstitial();
        h.run_frames(2);
    }
    ASSERT_EQ(c->track_number, track);
    hold_throttle(h);
    bool looped = false, jumped = false;
    ASSERT_TRUE(h.run_until(
        [&] {
            if (const race_character* r = rider()) {
                looped = looped || r->state == RiderState::loop;
                jumped = jumped || r->state == RiderState::jump;
            }
            return c->finished;
        },
        seconds(60), "the finish of track " + std::to_string(track)));
    h.touch_up(0);
    const race_word_plate* plate = h.find<race_word_plate>();
    ASSERT_NE(plate, nullptr);
    EXPECT_GE(plate->word.size(), 5u);
    EXPECT_TRUE(
        h.run_until([&] { return plate->colored_letters_array.size() == plate->word.size(); }, 120,
                    "every letter of \"" + plate->word + "\" on the plate"));
    EXPECT_TRUE(looped) << "round the loop";
    EXPECT_TRUE(jumped) << "off a ramp";
    EXPECT_TRUE(h.error_lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Tracks, RaceRide, testing::Range(1, 11),
                         [](const auto& info) { return "lvl_" + std::to_string(info.param); });

}  // namespace
}  // namespace lt::test
