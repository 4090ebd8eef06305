// Cross-promotion: the in-house full-screen promo that stands in for a missing interstitial
// (shown through the curtain and closed by its close box or the Enter key, letting the waiting
// game go on), where it is never prepared, the menu's animated icon and its strip of apps, and
// the settings dialog's other-apps link.

#include <gtest/gtest.h>

#include "curriculum/dialogs/dlg_btn.h"
#include "platform/device/ad_service.h"
#include "platform/device/promo_service.h"
#include "services/ads/inter_setup.h"
#include "services/ads/mediation.h"
#include "services/ads/show_inter.h"
#include "services/promo/btn_other.h"
#include "services/promo/inter_promo_control.h"
#include "services/promo/ipromo.h"
#include "services/promo/ipromo_control.h"
#include "services/promo/promo_links.h"
#include "services/promo/spromo_btn.h"
#include "services/promo/spromo_gamepad_btn.h"
#include "shell/hooks.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/touch/btn.h"
#include "tests/infinite_games/popit_fixtures.h"
#include "tests/shell/touch_fixtures.h"

namespace lt::test {
namespace {

// Shared by the tests in this file and filled by waiter, so a test clears it before the request it
// wants to observe.
std::vector<std::string> notes;

// Stands in for a game object waiting for the interstitial to end. It notes the event number and
// the current room, so "callback 5 in rm_game_bath" proves both that the right event came and that
// the game's room was already back.
class waiter : public Entity {
    LT_ENTITY(waiter, Entity)
    void on_user_event(int n) override {
        notes.push_back("callback " + std::to_string(n) + " in " + world().room());
    }
    void on_draw() override {}
};

// Passed to the harness through its options, so waiter and the touch probes are known types before
// a test creates one.
void register_promo_types(Engine& e) {
    register_with_probes(e);
    e.types().add<waiter>();
}

HarnessOptions options(Os os, const std::string& room) {
    HarnessOptions o;
    o.register_types = register_promo_types;
    o.goto_room = room;
    o.os = os;
    return o;
}

// The tests read true as "no picture of its own": expected once the promo's picture is freed, and
// false while an icon or a labelled button has one.
bool is_gear(Harness& h, SpriteId s) {
    return h.engine().service<SpriteCache>().is_gear(s);
}

// Looks the control up at each call, so no pointer is kept across the room changes made by the
// curtain.
InterPromo_control* promo(Harness& h) {
    return h.find<InterPromo_control>();
}

enum class Close { Box, Enter };

class FullScreenPromo : public ::testing::TestWithParam<Close> {};

TEST_P(FullScreenPromo, StandsInForAMissingInterstitialAndItsCloseLetsTheGameGoOn) {
    Harness h(options(Os::Android, "rm_game_bath"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath", 900));
    auto* ads = h.find<mediation>();
    // The precondition of the whole case: with an interstitial loaded, the promo would have no gap
    // to fill.
    ASSERT_FALSE(ads->int_load) << "no interstitial is loaded yet";
    // Sits at the point tapped later and journals any press it gets, so an empty journal at the
    // end shows the promo kept the touch to itself.
    add_probe(h, "under", 512, 400, -100000);
    const EntityId wid = h.world().create<waiter>(0, 0)->id();
    notes.clear();
    touch_journal().clear();

    // The waiter's id and the 5 go with the request; they come back as user event 5 when the wait
    // ends.
    ASSERT_TRUE(show_inter(true, wid, 5)) << "the promo can show";
    EXPECT_TRUE(promo(h)->can_show);
    h.run_until([&] { return promo(h)->shower; }, 40, "the promo");
    EXPECT_EQ(h.room(), rm_inter);
    EXPECT_FALSE(h.engine().service<AdService>().banner_visible());
    EXPECT_NE(promo(h)->bundle, "");

    // A tap on the picture opens the app's page and leaves the promo up.
    const std::size_t urls = h.engine().device().opened_urls().size();
    h.tap(512, 400);
    EXPECT_TRUE(promo(h)->shower);
    ASSERT_EQ(h.engine().device().opened_urls().size(), urls + 1);
    EXPECT_EQ(h.engine().device().opened_urls().back(), promo(h)->url);
    // The game's buttons are frozen while the promo is up and must be released by its close, which
    // is checked again after the return.
    for (const btn* b : h.all<btn>()) EXPECT_TRUE(b->btn_frozen);

    if (GetParam() == Close::Box) {
        // Measured from the view's top right corner, where the close box sits, so the point
        // follows the visible area.
        h.tap(g().view_x2 - 50, g().view_y + 50);
    } else {
        h.key(13);
        h.run_frames(1);
    }
    EXPECT_FALSE(promo(h)->shower);
    // The limit is very short so that only the close can bring the room back in time, not the
    // curtain's own time-out.
    h.run_until([&] { return h.room() == "rm_game_bath"; }, 3, "the return");
    h.run_frames(1);
    EXPECT_EQ(notes, std::vector<std::string>{"callback 5 in rm_game_bath"});
    EXPECT_FALSE(h.logged("inter timeout")) << "the close ended the wait";
    EXPECT_EQ(touch_journal(), std::vector<std::string>{}) << "no press reached the game";
    for (const btn* b : h.all<btn>()) EXPECT_FALSE(b->btn_frozen);
    EXPECT_FALSE(ads->time_inter) << "counted as a closed interstitial";
    // The alarm has already counted down a little by now, hence the tolerance of 3 around two
    // seconds.
    EXPECT_NEAR(ads->alarm(mediation_place_banner_alarm), seconds(2), 3) << "the banner comes back";
    // A shown promo is used up: it must be prepared again, with a new picture, before it can show
    // again.
    EXPECT_FALSE(promo(h)->can_show);
    EXPECT_TRUE(is_gear(h, promo(h)->spr_asset)) << "the picture is freed";
}

INSTANTIATE_TEST_SUITE_P(CloseBy, FullScreenPromo, ::testing::Values(Close::Box, Close::Enter));

// A game's own request: the pop-it game asks behind the curtain after its third board; with no
// interstitial loaded the promo stands in, and its close brings the child back to the next board
// at once.
TEST(FullScreenPromo, ThePopitGamesCurtainShowsItAndItsCloseBringsTheNextBoard) {
    Harness h(options(Os::Android, ""));
    // Failing loads keep an interstitial from arriving during the three boards, which would take
    // the promo's place.
    h.engine().service<AdService>().set_fail_loads(true);
    enter_popit(h, false);
    for (int board = 1; board <= 3; ++board) {
        tap_every_dome(h);
        // After the third board the curtain comes instead of the next board, so waiting for one
        // there would fail.
        if (board < 3) {
            ASSERT_TRUE(run_until_next_board(h));
        }
    }
    ASSERT_TRUE(h.run_until([&] { return promo(h)->shower; }, 600, "the promo"));
    EXPECT_EQ(h.room(), rm_inter);
    h.tap(g().view_x2 - 50, g().view_y + 50);
    ASSERT_TRUE(h.run_until([&] { return h.room() == "rm_game_popit"; }, 3, "the return"));
    EXPECT_FALSE(h.logged("inter timeout")) << "the close ended the wait";
    ASSERT_NE(popit(h), nullptr);
    // Three boards are done, so the counter must stand at 4: the break neither repeats nor skips a
    // board.
    EXPECT_EQ(popit(h)->iteration_number, 4);
    tap_every_dome(h);
    EXPECT_TRUE(h.run_until([&] { return popit(h)->board_complete(); }, 30, "the next board"));
}

struct NoPromoCase {
    const char* name;
    Os os;
    const char* room;
    // The expected value for both the public question is_inter_available and the control's own
    // can_show, which must agree.
    bool prepared;
};

class NoPromo : public ::testing::TestWithParam<NoPromoCase> {};

TEST_P(NoPromo, IsNeverPreparedOnIosNorInThePlatformerAndTheRace) {
    const NoPromoCase& c = GetParam();
    Harness h(options(c.os, c.room));
    ASSERT_TRUE(run_until_settled(h, c.room, 900));
    EXPECT_EQ(is_inter_available(), c.prepared);
    EXPECT_EQ(promo(h)->can_show, c.prepared);
}

// The first case is the control. The second differs from it only in the system and the last two
// only in the room, so each false has a single cause.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoPromo,
    ::testing::Values(NoPromoCase{"android_bath", Os::Android, "rm_game_bath", true},
                      NoPromoCase{"ios_bath", Os::Ios, "rm_game_bath", false},
                      NoPromoCase{"platformer", Os::Android, "rm_game_platformer", false},
                      NoPromoCase{"race", Os::Android, "rm_game_race", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Left up past the curtain's wait, the promo stays over the game, which gets no press until the
// child closes it.
TEST(FullScreenPromo, OutlastsTheCurtainsWaitAndHoldsTheGameUntilClosed) {
    Harness h(options(Os::Android, "rm_game_bath"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath", 900));
    const EntityId wid = h.world().create<waiter>(0, 0)->id();
    notes.clear();
    ASSERT_TRUE(show_inter(true, wid, 5));
    h.run_frames(2);
    ASSERT_EQ(h.room(), rm_inter);
    // Nothing closes the promo here; the room comes back because the curtain gives up waiting.
    h.run_until([&] { return h.room() == "rm_game_bath"; }, seconds(2), "the curtain's time-out");
    h.run_frames(1);
    EXPECT_TRUE(promo(h)->shower);
    // The callback comes with the time-out and does not wait for the promo's close.
    EXPECT_EQ(notes, std::vector<std::string>{"callback 5 in rm_game_bath"});
    // Cleared, and the probe added, only after the return, so the journal covers just the presses
    // made while the promo lies over the game.
    touch_journal().clear();
    add_probe(h, "under", 512, 400, -100000);
    h.tap(512, 400);
    EXPECT_EQ(touch_journal(), std::vector<std::string>{});
    h.key(13);
    h.run_frames(1);
    EXPECT_FALSE(promo(h)->shower);
    // The same tap at the same point now reaches the probe, which shows that the empty journal
    // before was the promo's doing and not a badly placed probe.
    h.tap(512, 400);
    EXPECT_NE(touch_journal(), std::vector<std::string>{}) << "the game has its touches back";
}

TEST(FullScreenPromo, PreparedElsewhereItStillShowsInTheRace) {
    Harness h(options(Os::Android, "rm_game_bath"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath", 900));
    // User event 1 makes the control prepare a promo; here it is sent in a room where that is
    // allowed.
    h.world().perform(promo(h), Event::user(1));
    ASSERT_TRUE(promo(h)->can_show);
    room_goto_ext("rm_game_race");
    ASSERT_TRUE(run_until_settled(h, "rm_game_race", 900));
    // Starting in the race prepares nothing, as the NoPromo case shows, but a promo made ready
    // earlier survives the room change and still counts as available.
    EXPECT_TRUE(is_inter_available());
}

TEST(FullScreenPromo, APictureThatFailsToLoadKeepsItUnprepared) {
    Harness h(options(Os::Android, "rm_game_bath"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath", 900));
    // Neither entry leads to a usable picture: the first names a missing file and the second a
    // path outside the promo folder.
    h.engine().service<PromoService>().full_screen().set_entries(
        {{"market://details?id=x", "promo/missing.png"}, {"market://details?id=y", "../etc"}});
    // Two tries for two entries; neither may leave can_show set.
    for (int i = 0; i < 2; ++i) {
        h.world().perform(promo(h), Event::user(1));
        EXPECT_FALSE(promo(h)->can_show);
    }
    EXPECT_TRUE(h.logged("InterPromo: cannot load promo/missing.png"));
    h.engine().service<PromoService>().full_screen().set_entries({});
    EXPECT_FALSE(is_inter_available()) << "no entry: nothing to show";
}

// The back arrow's splash: with no interstitial but the promo ready it shows the promo and goes
// on to the menu when the promo closes.
TEST(FullScreenPromo, TheBackArrowSplashWaitsForItAndGoesOn) {
    Harness h(options(Os::Android, "rm_game_bath"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath", 900));
    // Prepared in advance, because the splash must find the promo ready.
    h.world().perform(promo(h), Event::user(1));
    ASSERT_TRUE(promo(h)->can_show);
    h.world().create("win_end", 512, 287.5);
    ASSERT_TRUE(h.run_until([&] { return promo(h)->shower; }, 200, "the promo"));
    // Long enough for a splash that did not wait to have moved on, while the promo is still open.
    h.run_frames(60);
    EXPECT_EQ(h.room(), "rm_game_bath") << "the splash waits";
    h.tap(g().view_x2 - 50, g().view_y + 50);
    EXPECT_TRUE(run_until_settled(h, "rm_menu", 120));
    EXPECT_FALSE(h.logged("ERROR"));
}

// The icon and the strip in the menu.
void settle_menu(Harness& h) {
    // An ASSERT returns only from the function it stands in, so a failure here is recorded but the
    // calling test carries on. It also requires this helper to return void.
    ASSERT_TRUE(run_until_settled(h, "rm_menu", 900));
}

TEST(IconPromo, ComesASecondAfterTheMenuOpensItsLinkAndLeavesForItsPause) {
    Harness h(options(Os::Android, ""));
    PromoFeed& icons = h.engine().service<PromoService>().icon();
    // The last two numbers are the seconds shown and the seconds of pause: the icon below is gone
    // within about 2 seconds, and the control's alarm is then set to seconds(4).
    icons.set_entries({{"market://details?id=com.maker.one", "promo/app_1.png", 2, 4}});
    settle_menu(h);
    h.run_until([&] { return h.count("ipromo") == 1; }, seconds(3), "the icon");
    EXPECT_EQ(h.count("spromo_gamepad_btn"), 0) << "no strip while the icon has a promo";
    auto* icon = h.find<ipromo>();
    EXPECT_FALSE(is_gear(h, icon->spr_asset));
    // The bundle is the part of the link after "id=".
    EXPECT_EQ(icon->bundle, "com.maker.one");
    // The icon takes taps only after it has come in, so the test waits for mt_enable first.
    h.run_until([&] { return h.find<ipromo>()->mt_enable; }, 60, "the idle icon");
    // The icon hangs from the top edge, so its picture lies below its own position; the tap goes
    // 95 lower to land on it.
    h.tap(h.find<ipromo>()->x, h.find<ipromo>()->y + 95);
    EXPECT_EQ(h.engine().device().opened_urls().back(), "market://details?id=com.maker.one");
    h.run_until([&] { return h.count("ipromo") == 0; }, seconds(2) + 60, "the icon's end");
    // An exact match works because the wait stops as soon as the icon is gone, before the alarm
    // has counted down.
    EXPECT_EQ(h.find<ipromo_control>()->alarm(1), seconds(4)) << "polling after the pause";
    EXPECT_TRUE(h.logged("IPromo: sprite delete"));

    // Never while a dialog is open.
    call_hook(hooks().ins_dlg, "ins_dlg", std::string("exit"), true);
    // Ten seconds is well over the four-second pause, so only the open dialog can be keeping the
    // icon away.
    h.run_frames(seconds(10));
    EXPECT_EQ(h.count("ipromo"), 0);
}

TEST(IconPromo, APlayableEntryIsNeverShown) {
    Harness h(options(Os::Android, ""));
    // The final true marks the entry as playable; the rest is an ordinary entry that would
    // otherwise show.
    PromoEntry playable{"market://details?id=p", "promo/app_2.png", 5, 10, true};
    h.engine().service<PromoService>().icon().set_entries({playable});
    settle_menu(h);
    g().debug_level = 1;
    h.run_frames(seconds(4));
    EXPECT_EQ(h.count("ipromo"), 0);
    EXPECT_TRUE(h.logged("ipromo is playable, destroy"));
}

TEST(StripPromo, IsBuiltOnceTheIconHasNoPromoAndOpensItsApps) {
    Harness h(options(Os::Android, ""));
    PromoService& service = h.engine().service<PromoService>();
    // The pause of 1000 keeps the icon's promo current for the whole wait, even after its one
    // second on screen.
    service.icon().set_entries({{"market://details?id=i", "promo/app_1.png", 1, 1000}});
    settle_menu(h);
    h.run_frames(seconds(3));
    EXPECT_EQ(h.count("spromo_gamepad_btn"), 0) << "the icon service has a promo";

    service.icon().set_entries({});
    // The menu is entered again so that the choice between icon and strip is made afresh with the
    // emptied feed.
    room_goto_ext("rm_menu");
    settle_menu(h);
    h.run_until([&] { return h.count("spromo_gamepad_btn") == 1; }, seconds(1) + 2, "the strip");
    ASSERT_EQ(h.count("spromo_btn"), 3);
    auto* pad = h.find<spromo_gamepad_btn>();
    h.tap(pad->x, pad->y);
    h.run_until([&] { return h.find<spromo_btn>()->mt_enable; }, 120, "the open strip");
    // Each icon lies left of the last, inside the open panel.
    const auto strip = h.all<spromo_btn>();
    EXPECT_GT(strip[0]->x, strip[1]->x);
    EXPECT_GT(strip[1]->x, strip[2]->x);
    EXPECT_GT(strip[2]->x, pad->x);

    h.engine().device().set_online(false);
    h.tap(strip[1]->x, strip[1]->y);
    h.run_frames(2);
    EXPECT_EQ(h.count("dlg"), 1) << "offline: the no-internet dialog";
    // User event 0 closes the dialog, which would otherwise take the next tap.
    h.world().perform(h.world().all("dlg").front(), Event::user(0));
    h.engine().device().set_online(true);
    h.run_frames(60);
    // Copied before the tap, because the tap makes the strip be built again and this icon goes
    // with the old one.
    const std::string link = h.find<spromo_btn>()->url;
    h.tap(h.find<spromo_btn>()->x, h.find<spromo_btn>()->y);
    EXPECT_EQ(h.engine().device().opened_urls().back(), link);
    h.run_frames(20);
    EXPECT_EQ(h.count("spromo_gamepad_btn"), 1) << "built afresh";
    // The new strip starts shut, so the old one's open state is not carried over.
    EXPECT_FALSE(h.find<spromo_gamepad_btn>()->move_open);

    // With no entries and no connection, a strip found in the game could only be one left over
    // from the menu.
    service.strip().set_entries({});
    h.engine().device().set_online(false);
    room_goto_ext("rm_game_bath");
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath", 900));
    EXPECT_EQ(h.count("spromo_gamepad_btn") + h.count("spromo_panel"), 0) << "gone with the menu";
}

TEST(OtherApps, TheSettingsButtonOpensTheDevelopersPageOfTheBuildsStore) {
    for (int ios : {0, 1}) {
        Harness h(options(Os::Desktop, "rm_menu"));
        ASSERT_TRUE(run_until_settled(h, "rm_menu"));
        // The device stays Desktop in both rounds, so a page that changes with this value must
        // come from the build's configuration. It is set before the dialog is built.
        g().os_config = ios;
        g().debug_level = 1;
        call_hook(hooks().ins_dlg, "ins_dlg", std::string("settings2"), true);
        const dlg_btn* other = nullptr;
        for (const dlg_btn* b : h.all<dlg_btn>())
            if (b->ind == "dlg_settings2_btn_other") other = b;
        ASSERT_NE(other, nullptr);
        h.tap(other->x, other->y);
        h.run_frames(12);
        ASSERT_FALSE(h.engine().device().opened_urls().empty());
        EXPECT_EQ(h.engine().device().opened_urls().back(), developer_page(ios == 1));
        EXPECT_TRUE(h.logged("METRICS : [\"settings\",\"tap_ads\"")) << "the report";
    }
}

// The other-apps button goes by the device, not the build's configuration, and makes no report.
TEST(OtherApps, TheButtonOpensTheDevelopersPageOfTheDevicesStoreOrSaysOffline) {
    for (Os os : {Os::Android, Os::Ios}) {
        Harness h(options(os, "rm_menu"));
        ASSERT_TRUE(run_until_settled(h, "rm_menu", 900));
        // Set to the opposite of the device on purpose: Android gets 1 and iOS gets 0, so a button
        // that followed the configuration would open the other store's page.
        g().os_config = os == Os::Ios ? 0 : 1;
        // At this level the settings test finds its tap_ads report in the log, so finding none at
        // the end here means that no report was made.
        g().debug_level = 1;
        auto* other = h.world().create<btnOther>(300, 300, -60);
        EXPECT_FALSE(is_gear(h, other->spr)) << "labelled";
        const auto& urls = h.engine().device().opened_urls();
        const std::size_t before = urls.size();

        h.engine().device().set_online(false);
        h.tap(other->x, other->y);
        h.run_frames(12);
        EXPECT_EQ(urls.size(), before) << "offline";
        ASSERT_EQ(h.count("dlg"), 1) << "the no-internet dialog";
        // The dialog must be closed and the frames run before the second tap, or the button under
        // it would not get the press.
        h.world().perform(h.world().all("dlg").front(), Event::user(0));
        h.engine().device().set_online(true);
        h.run_frames(60);

        h.tap(other->x, other->y);
        h.run_frames(12);
        ASSERT_EQ(urls.size(), before + 1);
        EXPECT_EQ(urls.back(), developer_page(os == Os::Ios));
        EXPECT_FALSE(h.logged("tap_ads"));
    }
}

}  // namespace
}  // namespace lt::test
