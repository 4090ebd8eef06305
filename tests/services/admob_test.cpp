// The second ad adapter, chosen by `current_mediation` 1: interstitials and the banner through
// the second SDK's stand-in, its three tiers of ad units after failed loads, and a game that asks
// it for an interstitial while none is loaded going on through the curtain's time-out.

#include <gtest/gtest.h>

#include "platform/device/ad_screen.h"
#include "platform/device/admob_service.h"
#include "services/ads/admob_mediation_child.h"
#include "services/ads/banner.h"
#include "services/ads/inter_setup.h"
#include "services/ads/show_inter.h"
#include "services/promo/inter_promo_control.h"
#include "shell/rooms/room_change.h"
#include "tests/infinite_games/popit_fixtures.h"

namespace lt::test {
namespace {

// The game on a phone with the second adapter selected before start-up wave two makes it.
std::unique_ptr<Harness> admob_launch(const std::string& room) {
    HarnessOptions o;
    o.os = Os::Android;
    o.goto_room = room;
    o.start = false;
    auto h = std::make_unique<Harness>(o);
    h->engine().start(first_room);
    // One frame and no more: start has run by then, but the adapter object does not exist yet, so
    // the value written next decides which one is made. The game comes back unsettled, and callers
    // wait for their room themselves.
    h->run_frames(1);
    g().current_mediation = 1;
    return h;
}

AdMobService& admob(Harness& h) {
    return h.engine().service<AdMobService>();
}

TEST(AdMob, ShowsInterstitialsAndTheBannerThroughTheSecondSdk) {
    auto h = admob_launch("rm_game_tracing");
    ASSERT_TRUE(run_until_settled(*h, "rm_game_tracing", 900));
    auto* ads = h->find<admob_mediation_child>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(h->count("mediation_iron"), 0);
    EXPECT_TRUE(h->logged("mediation type : admob"));
    EXPECT_FALSE(h->engine().service<AdService>().initialised()) << "the first SDK is left alone";

    AdMobService& sdk = admob(*h);
    // The sum is an upper limit in frames; the wait ends as soon as the banner shows.
    h->run_until([&] { return sdk.banner_on_display(); }, 5 + 90 + 20 + 60, "the banner");
    // A single entry means the first tier's unit filled at once and no lower tier was asked.
    EXPECT_EQ(sdk.banner_units(), std::vector<std::string>{ads->banner_code[0]});
    // Horizontal codes run 3 left, 2 centre, 1 right, and vertical ones 4 top, 5 bottom, so the
    // tracing corner {0, 2} gives 3 and 5.
    EXPECT_EQ(sdk.banner_horizontal(), 3);
    EXPECT_EQ(sdk.banner_vertical(), 5) << "left, bottom in the tracing game";
    EXPECT_TRUE(banner_is_visible());

    sdk.set_load_delay(3);
    ads->set_alarm(mediation_load_alarm, 1);
    // A loaded ad is not enough: time_inter must be true as well, since it is false during the
    // pause between interstitials.
    h->run_until([&] { return ads->int_load && ads->time_inter; }, seconds(5), "a loaded ad");
    ASSERT_TRUE(show_inter(true));
    h->run_until([&] { return sdk.interstitial_on_screen(); }, 120 + 31 + 2, "the ad");
    EXPECT_EQ(h->room(), rm_inter);
    const Rect b = h->find<ad_screen>()->close_button();
    // The button's rectangle is in window coordinates while tap takes room coordinates, so its
    // centre is converted first.
    const auto [rx, ry] = h->engine().window_to_room(b.x + b.w / 2, b.y + b.h / 2);
    h->tap(rx, ry);
    h->run_until([&] { return h->room() == "rm_game_tracing"; }, 3, "the return");
    EXPECT_FALSE(h->logged("inter timeout")) << "the second SDK's close ends the wait";
    EXPECT_FALSE(ads->time_inter);
    // The tolerance covers the few frames that pass between the close and this check.
    EXPECT_NEAR(ads->alarm(10), seconds(30), 3) << "a fixed pause";

    // Rooms without this adapter's banner hide it; two banner rooms in a row keep it up.
    room_goto_ext("rm_game_race");
    ASSERT_TRUE(run_until_settled(*h, "rm_game_race", 900));
    // Leaves time for a late placement, so that a banner put up after the room settled would be
    // caught too.
    h->run_frames(41);
    EXPECT_FALSE(sdk.banner_visible());
    room_goto_ext("rm_game_bridge");
    ASSERT_TRUE(run_until_settled(*h, "rm_game_bridge", 900));
    h->run_frames(41);
    ASSERT_TRUE(sdk.banner_visible());
    EXPECT_EQ(sdk.banner_horizontal(), 1);
    room_goto_ext("rm_game_assemble");
    // Stops on the first frame of the new room instead of waiting for it to settle; a placement
    // made later in the room could not satisfy the next check.
    EXPECT_TRUE(h->run_until([&] { return h->room() == "rm_game_assemble"; }, 120, "assemble"));
    EXPECT_TRUE(sdk.banner_visible()) << "placed for the next room at the room end";
    EXPECT_EQ(sdk.banner_vertical(), 4);
}

TEST(AdMob, AfterFailedLoadsTriesEachTierInTurnAndThenWaits) {
    auto h = admob_launch("rm_game_bath");
    ASSERT_TRUE(run_until_settled(*h, "rm_game_bath", 900));
    AdMobService& sdk = admob(*h);
    // Failures are switched on before the waits below, because a load that succeeded would break
    // the walk from tier to tier.
    sdk.set_fail_loads(true);
    sdk.set_fail_banner(true);
    sdk.set_load_delay(2);
    auto* ads = h->find<admob_mediation_child>();
    const auto& inter = ads->inter_code;
    const auto& banner = ads->banner_code;
    h->run_until([&] { return sdk.inter_units().size() == 3; }, seconds(10 + 5 + 5) + 10,
                 "three interstitial loads");
    EXPECT_EQ(sdk.inter_units(), (std::vector<std::string>{inter[0], inter[1], inter[2]}));
    EXPECT_TRUE(h->logged("ADMOB  : load low inter"));
    h->run_frames(3);
    // The third load fails after its delay of 2 frames and sets the alarm; the third frame run
    // above has already counted it down by one.
    EXPECT_EQ(ads->alarm(mediation_load_alarm), seconds(15) - 1) << "a longer wait after low";
    // One frame more than the alarm has left, and well short of the next 5 second wait, so exactly
    // one more load is made.
    h->run_frames(seconds(15));
    EXPECT_EQ(sdk.inter_units().size(), 4u);
    EXPECT_EQ(sdk.inter_units().back(), inter[0]) << "then high again";
    // The banner likewise, 3 seconds apart and 15 after the low tier.
    ASSERT_GE(sdk.banner_units().size(), 4u);
    // The banner retries sooner than the interstitial and may have gone round further by now, so
    // just its first four requests are compared.
    EXPECT_EQ(std::vector<std::string>(sdk.banner_units().begin(), sdk.banner_units().begin() + 4),
              (std::vector<std::string>{banner[0], banner[1], banner[2], banner[0]}));
}

TEST(AdMob, APopitGameAskingForAnInterstitialGoesOnThroughTheCurtainsTimeOut) {
    auto h = admob_launch("");
    // Set before the game is entered, so no interstitial can be ready when the boards ask for one.
    admob(*h).set_fail_loads(true);
    enter_popit(*h, false);
    auto* ads = h->find<admob_mediation_child>();
    h->run_until([&] { return ads->time_inter; }, seconds(5), "the first pause");
    for (int board = 1; board <= 3; ++board) {
        tap_every_dome(*h);
        // The third finished board leads to the curtain, so there is no next board to wait for
        // after it.
        if (board < 3) {
            ASSERT_TRUE(run_until_next_board(*h));
        }
    }
    ASSERT_TRUE(h->run_until([&] { return h->room() == rm_inter; }, 600, "the curtain"));
    ASSERT_TRUE(h->run_until([&] { return h->room() == "rm_game_popit"; }, seconds(2),
                             "the return without an ad"));
    // Shows that the return came from the time-out and not from an ad being closed.
    EXPECT_TRUE(h->logged("ERROR : inter_setup : inter timeout"));
    EXPECT_FALSE(admob(*h).interstitial_on_screen());
    EXPECT_EQ(h->count("InterPromo_control"), 1);
    EXPECT_FALSE(h->find<InterPromo_control>()->shower) << "this adapter has no promo";
    ASSERT_NE(popit(*h), nullptr);
    // Three boards were finished before the curtain, so the game resumes on its fourth instead of
    // starting over.
    EXPECT_EQ(popit(*h)->iteration_number, 4);
    // Clearing that board shows the game still takes touches after the return.
    tap_every_dome(*h);
    EXPECT_TRUE(h->run_until([&] { return popit(*h)->board_complete(); }, 30, "the next board"));
}

}  // namespace
}  // namespace lt::test
