// Transitions and overlays: the letters splash's cover and end callbacks, its watchdog and its
// "Level done!" phase, the input blocker, and the home transition from a game room to the menu.

#include <gtest/gtest.h>

#include "platform/device/promo_service.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "services/ads/mediation_iron.h"
#include "shell/rooms/room_change.h"
#include "shell/touch/btn_home.h"
#include "shell/transitions/blur.h"
#include "shell/transitions/col_fader.h"
#include "shell/transitions/screen_locker.h"
#include "shell/transitions/trans_fade.h"
#include "shell/transitions/transition_to_menu_control.h"
#include "shell/transitions/zastavka.h"
#include "shell/view/camera_control.h"
#include "tests/shell/touch_fixtures.h"

namespace lt::test {
namespace {

// Starts a splash from its own step on a chosen frame and notes the frames of its callbacks.
class splash_caller : public Entity {
    LT_ENTITY(splash_caller, Entity)

    std::uint64_t start_on = 0, started = 0, covered = 0, ended = 0;
    bool show_text = false;
    double frame_at_cover = -1;

    void on_step() override {
        if (world().frame() == start_on) {
            ASSERT_TRUE(create_zastavka(id(), 3, id(), 4, show_text));
            started = world().frame();
        }
    }
    void on_user_event(int n) override {
        if (n == 3) {
            covered = world().frame();
            frame_at_cover = world().first<zastavka>()->image_index;
        }
        if (n == 4) ended = world().frame();
    }
    void on_draw() override {}
};

// Notes its room end and the target the room change reported then.
class game_piece : public Entity {
    LT_ENTITY(game_piece, Entity)
    void on_room_end() override { touch_journal().push_back("room end, next " + g().room_next_); }
    void on_draw() override {}
};

void register_transition_types(Engine& e) {
    register_with_probes(e);
    e.types().add<splash_caller>();
    e.types().add<game_piece>();
}

HarnessOptions options(const std::string& room = "", Os os = Os::Desktop) {
    HarnessOptions o;
    o.register_types = register_transition_types;
    o.goto_room = room;
    o.os = os;
    return o;
}

double splash_length_frames(Harness& h) {
    std::string error;
    auto data = load_skeleton((assets_dir() / splash_skeleton).string(), h.engine().gfx().sprites(),
                              &error);
    EXPECT_TRUE(data) << error;
    return data ? skeleton_animation_duration(*data, "action") * frame_rate : 0;
}

TEST(Splash, CoversOnFrame31OfItsAnimationAndCallsBackAtItsEnd) {
    Harness h(options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    auto* c = h.world().create<splash_caller>(0, 0);
    c->start_on = h.frame() + 2;
    const EntityId cid = c->id();
    h.run_until([&] { return h.world().get<splash_caller>(cid)->ended != 0; }, seconds(5),
                "the end callback");
    c = h.world().get<splash_caller>(cid);
    EXPECT_EQ(c->covered - c->started, 31u);
    EXPECT_DOUBLE_EQ(c->frame_at_cover, splash_cover_jump) << "jumped once covered";
    const double length = splash_length_frames(h);
    EXPECT_NEAR(static_cast<double>(c->ended - c->covered), length - splash_cover_jump, 1.5)
        << "the rest of the animation from frame 40";
    EXPECT_EQ(h.count("zastavka"), 0);
    EXPECT_EQ(h.count("screen_locker"), 0) << "its input blocker goes with it";
    EXPECT_FALSE(h.logged("timeout, destroying"));
}

TEST(Splash, IsGoneFiveSecondsAfterStartingEvenWithoutItsSkeleton) {
    const std::filesystem::path empty = make_temp_dir("lt-no-art");
    HarnessOptions o = options();
    o.assets_dir = empty;
    {
        Harness h(o);
        ASSERT_TRUE(run_until_settled(h, "rm_menu"));
        auto* c = h.world().create<splash_caller>(0, 0);
        c->start_on = h.frame() + 1;
        const EntityId cid = c->id();
        h.run_frames(2);
        ASSERT_EQ(h.count("zastavka"), 1);
        const std::uint64_t started = h.world().get<splash_caller>(cid)->started;
        h.run_until([&] { return h.count("zastavka") == 0; }, seconds(6), "the watchdog");
        c = h.world().get<splash_caller>(cid);
        EXPECT_EQ(c->covered - started, 31u) << "the cover callback still comes";
        EXPECT_EQ(c->ended, 0u) << "the watchdog ends it without the end callback";
        EXPECT_EQ(h.frame() - started, static_cast<std::uint64_t>(seconds(5)));
        EXPECT_TRUE(h.logged("timeout, destroying"));
        EXPECT_EQ(h.count("screen_locker"), 0);
    }
    std::filesystem::remove_all(empty);
}

// "Level done!" comes first only when the caller allows it and an interstitial is due and
// loaded, or when there is no ad adapter at all.
struct TextCase {
    const char* name;
    bool adapter, ad_loaded, ads_on, allowed;
    bool text_phase;
};

class SplashText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SplashText, RunsOnlyWhenAnInterstitialIsDue) {
    const TextCase& t = GetParam();
    Harness h(options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    auto* ads = h.find<mediation_iron>();
    ASSERT_NE(ads, nullptr);
    if (!t.adapter) ads->destroy();
    ads->int_load = t.ad_loaded;
    g().ad = t.ads_on ? 1 : 0;
    h.run_frames(1);
    auto* c = h.world().create<splash_caller>(0, 0);
    c->start_on = h.frame() + 1;
    c->show_text = t.allowed;
    const EntityId cid = c->id();
    h.run_frames(2);
    auto* z = h.find<zastavka>();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->show_text, t.text_phase);
    if (t.text_phase) {
        h.run_frames(16);
        EXPECT_NEAR(z->alpha, 0.8, 1e-9) << "darkened to 0.8 in 16 frames";
        EXPECT_EQ(z->image_alpha, 0) << "the letters wait";
    }
    h.run_until([&] { return h.world().get<splash_caller>(cid)->covered != 0; }, seconds(4),
                "the cover");
    c = h.world().get<splash_caller>(cid);
    EXPECT_EQ(c->covered - c->started, static_cast<std::uint64_t>(t.text_phase ? 120 + 31 : 31));
}

INSTANTIATE_TEST_SUITE_P(Cases, SplashText,
                         ::testing::Values(TextCase{"due_and_loaded", true, true, true, true, true},
                                           TextCase{"not_loaded", true, false, true, true, false},
                                           TextCase{"ads_off", true, true, false, true, false},
                                           TextCase{"not_allowed", true, true, true, false, false},
                                           TextCase{"no_adapter", false, false, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Splash, OnlyOneRunsAndItsLockerTakesEveryTouch) {
    Harness h(options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    add_probe(h, "A", 300, 300, -1000);
    ASSERT_TRUE(create_zastavka());
    EXPECT_FALSE(create_zastavka()) << "a second splash is refused";
    h.run_frames(1);
    auto* locker = h.find<screen_locker>();
    ASSERT_NE(locker, nullptr);
    EXPECT_LT(locker->depth, -1000) << "above everything present";
    EXPECT_FALSE(locker->visible);
    touch_journal().clear();
    h.tap(300, 300);
    h.tap(900, 60);
    EXPECT_EQ(touch_journal(), std::vector<std::string>{}) << "nothing reaches the button";

    // A visible locker with a callback.
    auto* own = h.world().create<screen_locker>(0, 0);
    own->obj = h.world().create<splash_caller>(0, 0)->id();
    own->ev = 4;
    const EntityId caller = own->obj;
    h.tap(500, 400);
    EXPECT_NE(h.world().get<splash_caller>(caller)->ended, 0u);
}

TEST(Splash, ItsLockerStaysOnTheScreenOfAScrollingCamera) {
    Harness h(options("rm_game_bridge"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bridge"));
    camera_control* cam = set_custom_camera(512, 287.5, 1, 0, 3000);
    const EntityId cam_id = cam->id();
    probe_btn* under = add_probe(h, "under", 2000, 300, -500);
    const EntityId under_id = under->id();
    ASSERT_TRUE(create_zastavka());
    const CameraRef lockers(screen_locker::static_type());
    EXPECT_EQ(std::count(cam->ui_objects.begin(), cam->ui_objects.end(), lockers), 1);
    h.find<zastavka>()->image_speed = 0;  // held, as callers hold it while an ad shows
    cam->target_x = 2000;
    h.run_frames(120);
    cam = h.world().get<camera_control>(cam_id);
    ASSERT_NE(cam, nullptr);
    ASSERT_GT(cam->x, 1000) << "the camera scrolled";
    auto* locker = h.find<screen_locker>();
    ASSERT_NE(locker, nullptr);
    EXPECT_NEAR(locker->x, cam->shown().x, 1e-6) << "fixed on the screen's left edge";
    under = h.world().get<probe_btn>(under_id);
    touch_journal().clear();
    h.tap(under->x, under->y);
    EXPECT_EQ(touch_journal(), std::vector<std::string>{});
    h.find<zastavka>()->destroy();
    h.run_frames(1);
    h.tap(under->x, under->y);
    ASSERT_FALSE(touch_journal().empty()) << "the button was under the finger";
    EXPECT_EQ(touch_journal().front(), "under press");
}

TEST(HomeTransition, GoesToTheMenuThroughTheSplashAfterAskingForAnInterstitial) {
    Harness h(options("rm_game_bridge"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bridge"));
    h.world().create<game_piece>(0, 0);
    auto* home = h.find<btnHome>();
    ASSERT_NE(home, nullptr);
    touch_journal().clear();
    Timeline t;
    t.attach(h.world());
    h.tap(home->x, home->y);
    h.run_until([&] { return h.room() == "rm_menu"; }, seconds(3), "the menu");
    EXPECT_EQ(touch_journal(), std::vector<std::string>{"room end, next rm_menu"})
        << "the game's entities end inside the transition, rm_menu already the target";
    const int started = t.frame_of("create transition_to_menu_control");
    ASSERT_GT(started, 0);
    EXPECT_EQ(t.frame_of("room rm_free_res"), started);
    EXPECT_EQ(t.frame_of("create blur"), started);
    EXPECT_EQ(t.frame_of("room rm_menu"), started + 31 + 60)
        << "covered after 31 frames; an interstitial asked for; no answer for 1 second";
    EXPECT_EQ(h.count("swap_room"), 0) << "no cross-fade";
    EXPECT_TRUE(h.engine().gfx().app_surface_drawing());
    EXPECT_EQ(t.frame_of("create free_res_carrier"), -1);
    EXPECT_EQ(h.count("transition_to_menu_control"), 0);

    // The splash finishes over the menu with its own skeleton, which no freeing took.
    auto* z = h.find<zastavka>();
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(h.engine().gfx().sprites().exists(z->sprite()));
    const double frame = z->image_index;
    h.run_frames(5);
    EXPECT_GT(h.find<zastavka>()->image_index, frame) << "it runs on";
    h.run_until([&] { return h.count("zastavka") == 0; }, seconds(2), "the splash's end");
    EXPECT_FALSE(h.logged("timeout, destroying"));
    EXPECT_EQ(h.error_lines(), std::vector<std::string>{});
}

TEST(HomeTransition, GoesOnAtOnceWithoutAnInterstitialOrAtTheFirstReport) {
    for (bool report : {false, true}) {
        Harness h(options("rm_game_popit", report ? Os::Desktop : Os::Android));
        ASSERT_TRUE(run_until_settled(h, "rm_game_popit", 900));
        h.engine().service<PromoService>().full_screen().set_entries({});  // no promo either
        Timeline t;
        t.attach(h.world());
        menu_transition_with_inter();
        EXPECT_EQ(h.count("transition_to_menu_control"), 1);
        menu_transition_with_inter();
        EXPECT_EQ(h.count("transition_to_menu_control"), 1) << "one at a time";
        if (report) {
            h.run_frames(41);
            h.post({{"id", "admob"}, {"type", "inter"}, {"action", "show"}, {"sta", 0}});
        }
        h.run_until([&] { return h.room() == "rm_menu"; }, seconds(3), "the menu");
        const int started = t.frame_of("room rm_free_res");
        EXPECT_EQ(t.frame_of("room rm_menu"), report ? started + 41 : started + 31)
            << (report ? "at the report" : "no interstitial available on a phone at start-up");
    }
}

TEST(HomeTransition, OutsideTheGameRoomsTheHomeButtonChangesRoomsPlainly) {
    Harness h(options("rm_menu_map"));
    ASSERT_TRUE(run_until_settled(h, "rm_menu_map"));
    auto* home = h.find<btnHome>();
    h.tap(home->x, home->y);
    h.run_frames(10);
    EXPECT_EQ(h.count("transition_to_menu_control"), 0);
    EXPECT_EQ(h.count("free_res_carrier") + h.count("swap_room"), 1) << "the usual room change";
    EXPECT_TRUE(run_until_settled(h, "rm_menu"));
    EXPECT_EQ(h.count("zastavka"), 0);
}

TEST(HomeTransition, IsNotStartedWhileASplashRuns) {
    Harness h(options("rm_game_race"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_race"));
    create_zastavka();
    menu_transition_with_inter();
    EXPECT_EQ(h.count("transition_to_menu_control"), 0);
}

TEST(InRoomFade, TheOldPictureFadesOutOverTenDrawsAndIsDeleted) {
    HarnessOptions o = options();
    o.video = VideoMode::Offscreen;
    o.width = 320;
    o.height = 180;
    Harness h(o);
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    EXPECT_EQ(trans_fade(0.1), 1);
    auto* f = h.find<scTrans_f>();
    ASSERT_NE(f, nullptr);
    const SpriteId picture = f->sprite();
    EXPECT_EQ(h.engine().gfx().sprites().get(picture)->width, h.engine().gfx().port_width());
    const EntityId id = f->id();
    std::vector<double> shown;  // the opacity of each draw; 0: gone
    while (!shown.empty() ? shown.back() > 0 : true) {
        h.run_frames(1);
        const auto* fade = h.world().get<scTrans_f>(id);
        shown.push_back(fade ? std::round(fade->pos * 10) / 10 : 0);
        ASSERT_LT(shown.size(), 20u);
    }
    EXPECT_EQ(shown, (std::vector<double>{0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0}));
    EXPECT_FALSE(h.engine().gfx().sprites().exists(picture));
    EXPECT_EQ(h.engine().gfx().current_target(), no_target);
    EXPECT_EQ(h.engine().gfx().blend(), Blend::Normal);
}

TEST(ColourFader, CallsBackWhenOpaqueThenFadesOut) {
    Harness h(options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    auto* c = h.world().create<splash_caller>(0, 0);
    const EntityId cid = c->id();
    col_fade(cid, 4, 0.25, 0.5, c_white);
    int frames = 0;
    while (h.world().get<splash_caller>(cid)->ended == 0 && frames < 20) {
        h.run_frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 5) << "four steps of 0.25 to opaque, the callback in the next";
    h.run_frames(2);
    EXPECT_EQ(h.count("col_fader"), 0);
}

}  // namespace
}  // namespace lt::test
