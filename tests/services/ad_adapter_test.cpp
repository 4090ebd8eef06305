// The ad adapter over the SDK stand-in, by room name and through the ads handle: the banner's
// corner, SDK codes and pads in every room, where games measure it (also on a zoomed camera),
// the glow frame around it, the pause between interstitials that remote configuration sets, the
// banner hidden outside its rooms, the SDK's keys, and every counter the adapter reports.

#include <gtest/gtest.h>

#include <regex>

#include "platform/device/ad_service.h"
#include "platform/device/remote_config_service.h"
#include "services/ads/banner.h"
#include "services/ads/banner_glow.h"
#include "services/ads/mediation_iron.h"
#include "services/ads/test_banner.h"
#include "services/promo/inter_promo_control.h"
#include "shell/rooms/room_change.h"
#include "tests/services/services_fixtures.h"

namespace lt::test {
namespace {

using Lines = std::vector<std::string>;

AdService& sdk(Harness& h) {
    return h.engine().service<AdService>();
}

// The game on a phone, started (remote configuration answering `remote` when given) and settled
// in `room`.
std::unique_ptr<Harness> phone_in(const std::string& room, nlohmann::json remote = nullptr,
                                  Os os = Os::Android) {
    HarnessOptions o;
    o.os = os;
    o.goto_room = room;
    o.start = false;
    auto h = std::make_unique<Harness>(o);
    if (!remote.is_null()) h->engine().service<RemoteConfigService>().set_server_values(remote);
    h->engine().start(first_room);
    EXPECT_TRUE(run_until_settled(*h, room, 900));
    return h;
}

// Loads the banner in the stand-in now (the adapter adds it at its alarm 1).
void load_banner(Harness& h) {
    sdk(h).set_load_delay(2);
    h.find<mediation_iron>()->set_alarm(1, 1);
    h.run_until([&] { return sdk(h).banner_loaded(); }, 10, "the banner to load");
}

void load_inter(Harness& h) {
    sdk(h).set_load_delay(2);
    h.find<mediation>()->set_alarm(mediation_load_alarm, 1);
    h.run_until([&] { return h.find<mediation>()->int_load; }, 10, "the interstitial to load");
}

void change_room(Harness& h, const std::string& room) {
    room_goto_ext(room);
    ASSERT_TRUE(run_until_settled(h, room));
}

struct CornerCase {
    const char* room;
    BannerCorner corner;
    int sdk_h, sdk_v;  // 0: the adapter hides the banner
};

const CornerCase corner_cases[] = {
    {"rm_game_tracing", {0, 2}, 3, 5},
    {"rm_game_popit", {0, 2}, 3, 5},
    {"rm_game_platformer", {0, 2}, 3, 5},
    {"rm_game_find_woods", {2, 0}, 1, 4},
    {"rm_game_bridge", {2, 0}, 1, 4},
    {"rm_game_assemble", {2, 0}, 1, 4},
    {"rm_game_coloring_gallery", {2, 0}, 1, 4},
    {"rm_game_coloring", {1, 0}, 2, 4},
    {"rm_game_race", {2, 2}, 1, 5},
    {"rm_game_bath", {2, 0}, 0, 0},
    {"rm_menu", {2, 0}, 0, 0},
    {"rm_menu_map", {2, 0}, 0, 0},
};

TEST(AdAdapter, PlacesTheBannerInTheCornerOfEachRoom) {
    auto h = phone_in("rm_game_bath");
    load_banner(*h);
    auto* iron = h->find<mediation_iron>();
    EXPECT_EQ(iron->b_width, sdk(*h).banner_width());
    EXPECT_EQ(iron->b_height, sdk(*h).banner_height());
    const double free_w = g().display_w - iron->b_width, free_h = g().display_h - iron->b_height;
    for (const CornerCase& c : corner_cases) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(get_banner_position(c.room), c.corner);
        iron->set_banner_position(c.room);
        if (c.sdk_h == 0) {
            EXPECT_FALSE(sdk(*h).banner_visible()) << "hidden in a room without a banner";
            continue;
        }
        EXPECT_TRUE(sdk(*h).banner_on_display());
        EXPECT_EQ(sdk(*h).banner_horizontal(), c.sdk_h);
        EXPECT_EQ(sdk(*h).banner_vertical(), c.sdk_v);
        EXPECT_DOUBLE_EQ(iron->xx_pad, free_w * c.corner.horizontal / 2);
        EXPECT_DOUBLE_EQ(iron->yy_pad, free_h * c.corner.vertical / 2);
    }

    // While the in-house promo is on screen nothing is placed.
    iron->set_banner_position("rm_game_race");
    auto* promo = h->find<InterPromo_control>();
    ASSERT_NE(promo, nullptr);
    promo->shower = true;
    iron->set_banner_position("rm_menu");
    iron->set_banner_position("rm_game_tracing");
    EXPECT_TRUE(sdk(*h).banner_visible());
    EXPECT_EQ(sdk(*h).banner_horizontal(), 1);
    promo->shower = false;
}

// Where games measure the banner, on the visible area and on a zoomed camera (scale 0.5, the
// camera showing x 100 to 612 and y 50 to 337.5), and where the desktop placeholder stands.
TEST(AdAdapter, TheBannerSquareFollowsTheCornerAndAZoomedCamera) {
    struct Case {
        const char* room;
        Square plain, zoomed;
    };
    HarnessOptions o;
    o.goto_room = "rm_game_bath";
    Harness h(o);
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath"));
    const Globals& gl = g();
    const double bottom = 50 + gl.game_height / 2;  // of the zoomed camera
    const Case cases[] = {
        {"rm_game_tracing",
         {gl.view_x, gl.view_y2 - 60, gl.view_x + 400, gl.view_y2},
         {100, bottom - 30, 300, bottom}},
        {"rm_game_bridge",
         {gl.view_x2 - 400, gl.view_y, gl.view_x2, gl.view_y + 60},
         {412, 50, 612, 80}},
        {"rm_game_coloring", {312, gl.view_y, 712, gl.view_y + 60}, {256, 50, 456, 80}},
        {"rm_game_race",
         {gl.view_x2 - 400, gl.view_y2 - 60, gl.view_x2, gl.view_y2},
         {412, bottom - 30, 612, bottom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        change_room(h, c.room);
        EXPECT_TRUE(banner_is_visible());
        EXPECT_EQ(get_banner_square(), c.plain);
        auto* placeholder = h.find<test_banner>();
        ASSERT_NE(placeholder, nullptr);
        EXPECT_DOUBLE_EQ(placeholder->xstart, c.plain[0]);
        EXPECT_DOUBLE_EQ(placeholder->ystart, c.plain[1]);
        EXPECT_DOUBLE_EQ(placeholder->image_alpha, 0.5);
        h.engine().gfx().set_view(100, 50, gl.game_width / 2, gl.game_height / 2);
        const Square s = get_banner_square(true);
        EXPECT_EQ(s, c.zoomed);
    }
    change_room(h, "rm_game_bath");
    EXPECT_FALSE(banner_is_visible());
    EXPECT_DOUBLE_EQ(h.find<test_banner>()->image_alpha, 0);
}

TEST(AdAdapter, TheGlowFramesTheBannerWithARingWhoseOuterCornersAreCut) {
    // A 640 x 100 banner: the rim is 2 pixels, the ring 10 wide, its corners cut 5 beyond.
    const BannerGlow glow = banner_glow(100, 50, 640, 100);
    EXPECT_EQ(glow.solid, (std::array<double, 4>{98, 48, 742, 152}));
    ASSERT_EQ(glow.ring.size(), 18u);
    const double outer[9][2] = {{93, 38},  {747, 38}, {752, 43}, {752, 157}, {747, 162},
                                {93, 162}, {88, 157}, {88, 43},  {93, 38}};
    const double inner[9][2] = {{98, 48},  {742, 48}, {742, 48}, {742, 152}, {742, 152},
                                {98, 152}, {98, 152}, {98, 48},  {98, 48}};
    for (int i = 0; i < 9; ++i) {
        const ColorVertex& in = glow.ring[2 * i];
        const ColorVertex& out = glow.ring[2 * i + 1];
        EXPECT_EQ(in.x, inner[i][0]) << i;
        EXPECT_EQ(in.y, inner[i][1]) << i;
        EXPECT_EQ(out.x, outer[i][0]) << i;
        EXPECT_EQ(out.y, outer[i][1]) << i;
        EXPECT_EQ(in.alpha, 1);
        EXPECT_DOUBLE_EQ(out.alpha, 0.2);
        EXPECT_EQ(in.color, banner_glow_color);
        EXPECT_EQ(out.color, banner_glow_color);
    }
    EXPECT_EQ(banner_glow_color, make_color_rgb(233, 255, 166));
}

// Remote "inter_timeout" 0 gives 10 seconds between interstitials, 5 gives 30, 7 gives 40: in
// the pause a show request shows nothing, and the first request after it shows the loaded ad.
TEST(AdAdapter, ThePauseBetweenInterstitialsFollowsInterTimeout) {
    for (const auto& [remote, pause] : {std::pair{0, 10}, std::pair{5, 30}, std::pair{7, 40}}) {
        SCOPED_TRACE(remote);
        auto h = phone_in("rm_game_bath", {{"inter_timeout", remote}});
        EXPECT_DOUBLE_EQ(g().inter_timeout, pause);
        load_inter(*h);
        auto* ads = h->find<mediation>();
        h->world().perform(ads, Event::user(mediation_show_event));
        ASSERT_TRUE(sdk(*h).interstitial_on_screen());
        sdk(*h).close_interstitial();
        h->run_frames(1);
        const std::uint64_t closed = h->frame();
        EXPECT_FALSE(ads->time_inter);
        h->run_until([&] { return ads->int_load; }, seconds(2) + 100, "the next ad to load");
        EXPECT_EQ(sdk(*h).loads_requested(), 2) << "the next load 2 seconds after the close";
        h->run_frames(seconds(pause) - static_cast<int>(h->frame() - closed) - 1);
        EXPECT_FALSE(ads->time_inter);
        h->world().perform(ads, Event::user(mediation_show_event));
        EXPECT_FALSE(sdk(*h).interstitial_on_screen()) << "still in the pause";
        h->run_frames(1);
        EXPECT_TRUE(ads->time_inter) << seconds(pause) << " frames after the close";
        h->world().perform(ads, Event::user(mediation_show_event));
        EXPECT_TRUE(sdk(*h).interstitial_on_screen());
        EXPECT_EQ(sdk(*h).interstitials_shown(), 2);
    }
}

TEST(AdAdapter, TheBannerIsHiddenOutsideItsRoomsAndInTheBath) {
    auto h = phone_in("rm_game_race");
    load_banner(*h);
    h->run_until([&] { return sdk(*h).banner_on_display(); }, 60, "the banner");

    // A closed interstitial in the race puts the banner back right, bottom at once.
    load_inter(*h);
    h->world().perform(h->find<mediation>(), Event::user(mediation_show_event));
    ASSERT_TRUE(sdk(*h).interstitial_on_screen());
    EXPECT_FALSE(sdk(*h).banner_on_display()) << "under the interstitial";
    h->find<mediation>()->set_alarm(mediation_place_banner_alarm, 0);
    sdk(*h).set_banner_visible(false);
    sdk(*h).close_interstitial();
    h->run_frames(1);
    EXPECT_TRUE(sdk(*h).banner_on_display());
    EXPECT_EQ(sdk(*h).banner_horizontal(), 1);
    EXPECT_EQ(sdk(*h).banner_vertical(), 5);

    for (const char* room : {"rm_game_bath", "rm_menu", "rm_menu_map"}) {
        SCOPED_TRACE(room);
        change_room(*h, room);
        EXPECT_FALSE(sdk(*h).banner_visible()) << "hidden at the room end";
        h->run_frames(60);
        EXPECT_FALSE(sdk(*h).banner_visible()) << "and never placed";
    }
    // An interstitial closed outside the banner rooms leaves it hidden.
    h->find<mediation>()->time_inter = true;
    load_inter(*h);
    h->world().perform(h->find<mediation>(), Event::user(mediation_show_event));
    sdk(*h).close_interstitial();
    h->run_frames(60);
    EXPECT_FALSE(sdk(*h).banner_visible());

    // With the ads switch off a banner room shows none.
    g().ad = 0;
    change_room(*h, "rm_game_tracing");
    h->run_frames(41);
    EXPECT_FALSE(sdk(*h).banner_visible());
    g().ad = 1;
}

TEST(AdAdapter, ReportsEveryCounterToAnalytics) {
    auto h = phone_in("rm_game_race");
    auto* iron = h->find<mediation_iron>();
    const std::size_t mark = sent_count(h->engine());
    // A failed banner and a failed interstitial, online and then offline.
    sdk(*h).set_fail_banner(true);
    sdk(*h).set_fail_loads(true);
    sdk(*h).set_load_delay(2);
    for (bool online : {true, false}) {
        h->engine().device().set_online(online);
        iron->set_alarm(1, 1);
        h->run_frames(4);
        iron->set_alarm(mediation_load_alarm, 1);
        h->run_frames(4);
    }
    EXPECT_FALSE(sdk(*h).banner_loaded());
    h->engine().device().set_online(true);
    sdk(*h).set_fail_banner(false);
    sdk(*h).set_fail_loads(false);
    // The banner shown (with its impression), an interstitial over it, the banner hidden.
    load_banner(*h);
    h->run_until([&] { return sdk(*h).banner_on_display(); }, 60, "the banner");
    h->run_frames(1);
    load_inter(*h);
    h->world().perform(iron, Event::user(mediation_show_event));
    sdk(*h).close_interstitial();
    h->run_frames(1);
    change_room(*h, "rm_game_bath");
    Lines counters;
    for (const std::string& line : sent_lines(h->engine(), mark))
        if (line.rfind("ads_counter ", 0) == 0) counters.push_back(line);
    EXPECT_EQ(
        counters,
        (Lines{R"(ads_counter {"no_fill":"banner"})", R"(ads_counter {"no_fill":"inter"})",
               R"(ads_counter {"before_banner":"1"})", R"(ads_counter {"before_banner":"tick"})",
               R"(ads_counter {"show_banner":"1"})", R"(ads_counter {"show_banner":"tick"})",
               R"(ads_counter {"before_inter":"1"})",
               R"(ads_counter {"before_inter":{"tick":"30"}})",
               R"(ads_counter {"after_inter":"1"})", R"(ads_counter {"after_inter":"tick"})",
               R"(ads_counter {"after_banner":"1"})", R"(ads_counter {"after_banner":"tick"})"}));
}

TEST(AdAdapter, TheSdkIsInitialisedWithTheKeysOfItsConfiguration) {
    const std::regex app_key("[0-9a-f]{9}"), key("[0-9a-z]{16}");
    std::string android_key;
    for (Os os : {Os::Android, Os::Ios}) {
        SCOPED_TRACE(os_name(os));
        auto h = phone_in("rm_game_bath", nullptr, os);
        const AdService::InitArgs& a = sdk(*h).init_args();
        EXPECT_TRUE(sdk(*h).initialised());
        EXPECT_TRUE(std::regex_match(a.app_key, app_key)) << a.app_key;
        EXPECT_TRUE(std::regex_match(a.key_1, key)) << a.key_1;
        EXPECT_TRUE(std::regex_match(a.key_2, key)) << a.key_2;
        EXPECT_EQ(a.flags, 0);
        EXPECT_EQ(a.extra, "");
        EXPECT_TRUE(h->logged("mediation type : iron"));
        if (os == Os::Android)
            android_key = a.app_key;
        else
            EXPECT_NE(a.app_key, android_key) << "each configuration has its own";
    }
}

}  // namespace
}  // namespace lt::test
