// Interstitials: availability and the request, the curtain's road out of a game room and back
// with its entities as they were, the ads handle's contract over the SDK stand-in (with the
// child closing the ad by touch), and where the banner lies.

#include <gtest/gtest.h>

#include "platform/device/ad_screen.h"
#include "platform/device/ad_service.h"
#include "platform/device/promo_service.h"
#include "services/ads/banner.h"
#include "services/ads/inter_setup.h"
#include "services/ads/mediation_iron.h"
#include "services/ads/show_inter.h"
#include "services/analytics/analytics.h"
#include "services/promo/inter_promo_control.h"
#include "shell/rooms/room_change.h"
#include "shell/transitions/zastavka.h"
#include "tests/shell/touch_fixtures.h"

namespace lt::test {
namespace {

std::vector<std::string> notes;

// A game-room entity with state of its own: it counts its steps, keeps an alarm running and
// notes its room starts and callbacks.
class player : public Entity {
    LT_ENTITY(player, Entity)
    int steps = 0;
    void on_create() override { set_alarm(2, 500); }
    void on_step() override { ++steps; }
    void on_room_start() override { notes.push_back("room start in " + world().room()); }
    void on_user_event(int n) override {
        notes.push_back("callback " + std::to_string(n) + " in " + world().room());
    }
    void on_draw() override {}
};

// A game room with nothing of its own in it, so that what the curtain keeps aside is what the
// test put there.
constexpr const char* still_room = "rm_curtain_test";

void register_inter_types(Engine& e) {
    register_with_probes(e);
    e.types().add<player>();
    e.rooms().add({.name = still_room, .setup = [] { game_room_init("", true); }});
}

HarnessOptions options(Os os = Os::Desktop, const std::string& room = "rm_game_bath") {
    HarnessOptions o;
    o.register_types = register_inter_types;
    o.goto_room = room;
    o.os = os;
    return o;
}

// Loads an interstitial in the stand-in now (the adapter asks at its alarm 5).
void load_ad(Harness& h) {
    h.engine().service<AdService>().set_load_delay(3);
    h.find<mediation>()->set_alarm(mediation_load_alarm, 1);
    h.run_until([&] { return h.find<mediation>()->int_load; }, 10, "the ad to load");
}

enum class Answer { Close, ShowFailed, None };

class Curtain : public ::testing::TestWithParam<Answer> {};

TEST_P(Curtain, ReturnsToTheSameRoomWithItsEntitiesAndCallsBackThere) {
    const Answer answer = GetParam();
    Harness h(options(Os::Desktop, still_room));
    ASSERT_TRUE(run_until_settled(h, still_room));
    auto* p = h.world().create<player>(0, 0);
    const EntityId pid = p->id();
    auto* button = add_probe(h, "B", 300, 300);
    button->image_xscale = 1.5;
    const EntityId bid = button->id();
    h.run_frames(10);
    const int steps = p->steps, alarm = p->alarm(2);
    const std::size_t entities = h.world().entity_count();
    Audio& audio = h.engine().audio();
    const PlayId music = audio.play(audio.load_sound(h.engine().asset("sfx/fx_button.ogg")), true);
    notes.clear();
    Timeline t;
    t.attach(h.world());

    ASSERT_TRUE(show_inter(true, pid, 5));
    EXPECT_FALSE(show_inter(true, pid, 6)) << "a second curtain is refused without a callback";
    EXPECT_TRUE(audio.is_paused(music));
    h.run_frames(1);
    EXPECT_EQ(h.room(), rm_inter);
    EXPECT_EQ(h.world().get(pid), nullptr) << "kept aside with its room";
    EXPECT_EQ(h.count("blur") + h.count("zastavka"), 2);
    h.run_frames(31);  // covered: the handle is asked now
    if (answer == Answer::Close)
        h.post({{"id", "iron_source"}, {"type", "inter"}, {"action", "close"}, {"sta", 1}});
    if (answer == Answer::ShowFailed)
        h.post({{"id", "admob"}, {"type", "inter"}, {"action", "show"}, {"sta", 0}});
    h.run_until([&] { return h.room() == still_room; }, seconds(2), "the return");
    const int asked = t.frame_of("room rm_inter") + 31;
    EXPECT_EQ(t.frame_of(std::string("room ") + still_room),
              answer == Answer::None ? asked + 60 : asked + 1);
    EXPECT_EQ(h.logged("ERROR : inter_setup : inter timeout"), answer == Answer::None);

    p = h.world().get<player>(pid);
    ASSERT_NE(p, nullptr) << "the same entity";
    // The frame of the request still ran in the game room; nothing ran while it was kept aside.
    EXPECT_EQ(p->steps, steps + 1);
    EXPECT_EQ(p->alarm(2), alarm - 1) << "its alarm stood still";
    ASSERT_NE(h.world().get<probe_btn>(bid), nullptr);
    EXPECT_DOUBLE_EQ(h.world().get<probe_btn>(bid)->image_xscale, 1.5);
    EXPECT_EQ(notes, (std::vector<std::string>{std::string("room start in ") + still_room,
                                               std::string("callback 5 in ") + still_room}));
    EXPECT_FALSE(audio.is_paused(music));
    EXPECT_FALSE(h.world().room_persistent());
    EXPECT_EQ(h.count("inter_setup") + h.count("blur"), 0);
    h.run_until([&] { return h.count("zastavka") == 0; }, seconds(2), "the splash's end");
    EXPECT_EQ(h.world().entity_count(), entities + 0) << "nothing left behind";
    audio.stop(music);
}

INSTANTIATE_TEST_SUITE_P(Answers, Curtain,
                         ::testing::Values(Answer::Close, Answer::ShowFailed, Answer::None));

TEST(Curtain, ComesBackWhenASplashWasAlreadyRunning) {
    Harness h(options());
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath"));
    auto* p = h.world().create<player>(0, 0);
    const EntityId pid = p->id();
    ASSERT_TRUE(create_zastavka());
    h.run_frames(20);
    notes.clear();
    ASSERT_TRUE(show_inter(true, pid, 5));
    h.run_frames(1);
    ASSERT_EQ(h.room(), rm_inter);
    h.run_until([&] { return h.room() == "rm_game_bath"; }, seconds(1) + 1, "the return");
    EXPECT_TRUE(h.logged("a splash is already running"));
    EXPECT_EQ(notes, (std::vector<std::string>{"room start in rm_game_bath",
                                               "callback 5 in rm_game_bath"}));
}

TEST(Curtain, ComesBackAfterItsOwnTimeOutWhenTheSplashNeverCovers) {
    Harness h(options());
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath"));
    const std::uint64_t asked = h.frame();
    ASSERT_TRUE(show_inter(true));
    h.run_frames(2);
    ASSERT_EQ(h.room(), rm_inter);
    auto* z = h.find<zastavka>();
    ASSERT_NE(z, nullptr);
    z->set_alarm(0, 0);  // a splash that never reports the cover
    z->set_alarm(1, 0);
    h.run_until([&] { return h.room() == "rm_game_bath"; }, inter_setup_road_frames + 5,
                "the return");
    EXPECT_EQ(h.frame() - asked, static_cast<std::uint64_t>(inter_setup_road_frames));
    EXPECT_TRUE(h.logged("ERROR : inter_setup : curtain timeout"));
}

TEST(Curtain, OnAPhoneShowsLevelDoneAndTheAdWhichTheChildCloses) {
    Harness h(options(Os::Android, "rm_game_assemble"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_assemble", 900));
    load_ad(h);
    auto* p = h.world().create<player>(0, 0);
    const EntityId pid = p->id();
    add_probe(h, "under", 512, 287.5, -100000);
    auto* a = h.find<analytics>();
    const int inters = a->inter_count;
    notes.clear();
    touch_journal().clear();
    ASSERT_TRUE(show_inter(true, pid, 5));
    h.run_frames(2);
    ASSERT_TRUE(h.find<zastavka>()->show_text) << "an interstitial is due and loaded";
    AdService& sdk = h.engine().service<AdService>();
    h.run_until([&] { return sdk.interstitial_on_screen(); }, 120 + 31 + 2, "the ad");
    EXPECT_EQ(h.room(), rm_inter);
    EXPECT_EQ(a->inter_count, inters + 1) << "before_inter";

    // A tap on the ad itself does not close it; the close button does.
    h.tap(512, 400);
    EXPECT_TRUE(sdk.interstitial_on_screen());
    const Rect b = h.find<ad_screen>()->close_button();
    const auto [rx, ry] = h.engine().window_to_room(b.x + b.w / 2, b.y + b.h / 2);
    h.tap(rx, ry);
    EXPECT_FALSE(sdk.interstitial_on_screen());
    h.run_until([&] { return h.room() == "rm_game_assemble"; }, 3, "the return");
    EXPECT_EQ(notes.back(), "callback 5 in rm_game_assemble");
    EXPECT_EQ(touch_journal(), std::vector<std::string>{}) << "no touch reached the game";
    auto* ads = h.find<mediation>();
    EXPECT_FALSE(ads->time_inter) << "the pause starts";
    EXPECT_FALSE(ads->int_load);
    EXPECT_EQ(ads->alarm(10), seconds(g().inter_timeout) - 1);
    EXPECT_EQ(ads->alarm(mediation_load_alarm), seconds(2) - 1);
}

// Availability, and the callback when nothing can be shown.
struct AvailableCase {
    const char* name;
    Os os;
    bool handle, ads_on, time_inter, loaded;
    bool available;
};

class Availability : public ::testing::TestWithParam<AvailableCase> {};

TEST_P(Availability, DecidesTheRequest) {
    const AvailableCase& c = GetParam();
    Harness h(options(c.os));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath", 900));
    h.engine().service<PromoService>().full_screen().set_entries({});  // no promo to stand in
    auto* ads = h.find<mediation>();
    ASSERT_NE(ads, nullptr);
    ads->time_inter = c.time_inter;
    ads->int_load = c.loaded;
    if (!c.handle) ads->destroy();
    g().ad = c.ads_on ? 1 : 0;
    h.run_frames(1);
    auto* p = h.world().create<player>(0, 0);
    EXPECT_EQ(is_inter_available(), c.available);
    for (bool curtain : {false, true}) {
        notes.clear();
        EXPECT_EQ(show_inter(curtain, p->id(), 5), c.available);
        const auto at_once = std::vector<std::string>{"callback 5 in rm_game_bath"};
        EXPECT_EQ(notes, c.available ? std::vector<std::string>{} : at_once)
            << (curtain ? "with" : "without") << " the curtain";
        if (curtain && c.available) {
            EXPECT_EQ(h.count("inter_setup"), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Availability,
    ::testing::Values(
        AvailableCase{"desktop", Os::Desktop, true, true, false, false, true},
        AvailableCase{"desktop_ads_off", Os::Desktop, true, false, true, true, false},
        AvailableCase{"phone_loaded", Os::Android, true, true, true, true, true},
        AvailableCase{"phone_not_loaded_no_promo", Os::Android, true, true, true, false, false},
        AvailableCase{"phone_in_the_pause", Os::Ios, true, true, false, true, false},
        AvailableCase{"phone_ads_off", Os::Android, true, false, true, true, false},
        AvailableCase{"phone_no_handle", Os::Android, false, true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Interstitial, WithoutTheCurtainTheCallbackNeverRuns) {
    Harness h(options(Os::Android));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath", 900));
    load_ad(h);
    auto* p = h.world().create<player>(0, 0);
    notes.clear();
    EXPECT_TRUE(show_inter(false, p->id(), 5));
    AdService& sdk = h.engine().service<AdService>();
    EXPECT_TRUE(sdk.interstitial_on_screen());
    sdk.close_interstitial();
    h.run_frames(5);
    EXPECT_EQ(notes, std::vector<std::string>{});
}

TEST(Interstitial, TheHandlesCallbackRunsWhenTheAdEndsOrFailsToShow) {
    for (bool fail : {false, true}) {
        Harness h(options(Os::Android));
        ASSERT_TRUE(run_until_settled(h, "rm_game_bath", 900));
        load_ad(h);
        AdService& sdk = h.engine().service<AdService>();
        sdk.set_fail_shows(fail);
        auto* p = h.world().create<player>(0, 0);
        p->set_alarm(0, 100);
        auto* ads = h.find<mediation>();
        ads->cb_obj = p->id();
        ads->cb_ev = 7;
        notes.clear();
        h.world().perform(ads, Event::user(mediation_show_event));
        if (!fail) sdk.close_interstitial();
        h.run_frames(1);
        EXPECT_EQ(notes, std::vector<std::string>{"callback 7 in rm_game_bath"});
        EXPECT_EQ(p->alarm(0), -1) << "its alarm 0 is cancelled";
        EXPECT_FALSE(ads->cb_obj.valid()) << "one-shot";
        EXPECT_FALSE(ads->time_inter);
    }
}

TEST(Interstitial, AFailedLoadIsTriedAgainAfter15Seconds) {
    Harness h(options(Os::Android));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath", 900));
    AdService& sdk = h.engine().service<AdService>();
    sdk.set_fail_loads(true);
    sdk.set_load_delay(2);
    auto* ads = h.find<mediation>();
    ads->set_alarm(mediation_load_alarm, 1);
    h.run_frames(4);
    EXPECT_FALSE(ads->int_load);
    EXPECT_EQ(ads->alarm(mediation_load_alarm), seconds(15) - 1);
    sdk.set_fail_loads(false);
    h.run_frames(seconds(15) + 3);
    EXPECT_TRUE(ads->int_load);
    EXPECT_EQ(sdk.loads_requested(), 2);

    // A show request without a loaded ad (and no promo) shows nothing and tries a load soon.
    ads->int_load = false;
    h.world().perform(ads, Event::user(mediation_show_event));
    EXPECT_FALSE(sdk.interstitial_on_screen());
    EXPECT_EQ(ads->alarm(mediation_load_alarm), seconds(3));
}

TEST(Banner, LiesInTheCornerOfEachRoomAndFollowsAZoomedCamera) {
    Harness h(options(Os::Desktop, "rm_game_bridge"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bridge"));
    EXPECT_EQ(get_banner_position(), (BannerCorner{2, 0}));
    EXPECT_EQ(get_banner_position("rm_menu"), (BannerCorner{2, 0}));
    EXPECT_EQ(get_banner_position("rm_game_race"), (BannerCorner{2, 2}));
    EXPECT_EQ(get_banner_position("rm_game_tracing"), (BannerCorner{0, 2}));
    EXPECT_EQ(get_banner_size().width, 400);
    EXPECT_EQ(get_banner_size().height, 60);
    const Globals& gl = g();
    EXPECT_EQ(get_banner_square(),
              (Square{gl.view_x2 - 400, gl.view_y, gl.view_x2, gl.view_y + 60}));
    EXPECT_TRUE(banner_is_visible());
    g().ad = 0;
    EXPECT_FALSE(banner_is_visible());
    g().ad = 1;

    room_goto_ext("rm_game_coloring");
    ASSERT_TRUE(run_until_settled(h, "rm_game_coloring"));
    h.engine().gfx().set_view(100, 0, 512, 287.5);  // zoom 0.5
    const Square s = get_banner_square(true);
    EXPECT_DOUBLE_EQ(s[0], 356 - 400 / 4.0);
    EXPECT_DOUBLE_EQ(s[2], 356 + 400 / 4.0);
    EXPECT_DOUBLE_EQ(s[3] - s[1], 30);

    room_goto_ext("rm_game_bath");
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath"));
    EXPECT_FALSE(banner_is_visible()) << "the bath has no banner";
}

TEST(Banner, TheAdapterPlacesItInBannerRoomsAndHidesItElsewhere) {
    Harness h(options(Os::Android, "rm_game_race"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_race", 900));
    AdService& sdk = h.engine().service<AdService>();
    h.run_until([&] { return sdk.banner_on_display(); }, seconds(5) + 150, "the banner");
    EXPECT_EQ(sdk.banner_horizontal(), 1);
    EXPECT_EQ(sdk.banner_vertical(), 5) << "right, bottom in the race";
    EXPECT_TRUE(banner_is_visible());
    room_goto_ext("rm_game_bath");
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath"));
    h.run_frames(60);
    EXPECT_FALSE(sdk.banner_visible()) << "hidden at the room end; the bath shows none";
    create_zastavka();
    room_goto_ext("rm_game_tracing");
    ASSERT_TRUE(run_until_settled(h, "rm_game_tracing"));
    h.run_frames(41);
    EXPECT_TRUE(sdk.banner_visible());
    EXPECT_EQ(sdk.banner_horizontal(), 3);
}

}  // namespace
}  // namespace lt::test
