// The scrolling camera: easing with its speed limit, borders and the arrival callback, following,
// zoom, shake with its fade, entities held fixed on the screen while the view scrolls, zooms and
// shakes, home buttons placed from the view's corner, the desktop debug keys, and the room's view
// given back when it goes.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "shell/rooms/room_change.h"
#include "shell/touch/btn_home.h"
#include "shell/view/camera_control.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {
namespace {

// Counts its user events.
class arrival_probe : public Entity {
    LT_ENTITY(arrival_probe, Entity)
    int calls[16] = {};
    void on_user_event(int n) override { ++calls[n]; }
};

// A widget kept on the screen by the camera.
class hud_piece : public Entity {
    LT_ENTITY(hud_piece, Entity)
};

void register_with_probes(Engine& e) {
    register_game(e);
    e.types().add<arrival_probe>();
    e.types().add<hud_piece>();
}

class Camera : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessOptions o;
        o.width = 1920;  // 16:9: the stage exactly, but 0.5 lower
        o.height = 1080;
        o.goto_room = "rm_game_bridge";
        o.register_types = register_with_probes;
        h = std::make_unique<Harness>(o);
        run_until_settled(*h, "rm_game_bridge");
        g().is_debug_mode = false;  // the desktop console switches it on; tests here set it
        g().debug_level = 1;  // the camera's own lines are debug and info lines
    }
    Harness& harness() { return *h; }
    Gfx& gfx() { return h->engine().gfx(); }
    std::unique_ptr<Harness> h;
};

TEST_F(Camera, SetCustomCameraStartsAtItsPointWithTheGivenBorders) {
    camera_control* cam = set_custom_camera(600, 287.5, 1, 0, 3000);
    EXPECT_EQ(cam->depth, -100);
    EXPECT_EQ(cam->target_x, 600);
    EXPECT_EQ(cam->target_y, 287.5);
    EXPECT_EQ(cam->left_border, 0);
    EXPECT_EQ(cam->right_border, 3000);
    EXPECT_EQ(cam->top_border, g().view_y);
    EXPECT_EQ(cam->bot_border, g().view_y + g().game_height);
    EXPECT_NEAR(cam->ratio, 1024.0 / 576, 1e-12);
    EXPECT_TRUE(h->logged("camera control created"));
    // The desktop build keeps the banner placeholder on the screen.
    ASSERT_FALSE(cam->ui_objects.empty());
    EXPECT_STREQ(cam->ui_objects.front().type->name, "test_banner");

    camera_control* whole = set_custom_camera(100, 100);
    EXPECT_EQ(whole->right_border, 1024) << "the room's width";
}

TEST_F(Camera, ScrollsFasterEachStepUpToItsLimitAndArrivesOnce) {
    camera_control* cam = set_custom_camera(512, 287.5, 1, 0, 20000);
    auto* probe = h->world().create<arrival_probe>(0, 0);
    cam->target_x = 15000;
    cam->callback_obj = probe->id();
    cam->callback_event = 3;
    std::vector<double> moves;
    double last = cam->x;
    for (int i = 0; i < 60; ++i) {
        h->run_frames(1);
        moves.push_back(cam->x - last);
        last = cam->x;
    }
    EXPECT_NEAR(moves[0], 5, 1e-9) << "the first step moves the least";
    for (std::size_t i = 1; i < moves.size(); ++i)
        EXPECT_NEAR(moves[i], std::min(200.0, moves[i - 1] * 1.1), 1e-6) << "step " << i;
    EXPECT_NEAR(moves.back(), 200, 1e-9);
    EXPECT_EQ(probe->calls[3], 0);

    h->run_until([&] { return probe->calls[3] > 0; }, 600, "the arrival");
    EXPECT_LT(std::abs(cam->x - 15000), 5);
    EXPECT_EQ(cam->callback_obj, no_entity);
    EXPECT_EQ(cam->callback_event, -1);
    h->run_frames(30);
    EXPECT_EQ(probe->calls[3], 1) << "one-shot";
    EXPECT_TRUE(h->logged("camera_control perform event : 3"));
    // At rest the limit falls back to the least.
    EXPECT_EQ(cam->current_speed, 5);
    // The view shows the rectangle around the camera.
    EXPECT_NEAR(gfx().view().x, cam->x - 512, 1e-9);
    EXPECT_NEAR(gfx().view().w, 1024, 1e-9);
}

TEST_F(Camera, ACallbackMayAimTheCameraAgainWithANewCallback) {
    camera_control* cam = set_custom_camera(512, 287.5, 1, 0, 5000);
    auto* probe = h->world().create<arrival_probe>(0, 0);
    cam->target_x = 800;
    cam->callback_obj = probe->id();
    cam->callback_event = 1;
    h->run_until([&] { return probe->calls[1] > 0; }, 600, "the first arrival");
    // The next move, set up by the game as the first one ends.
    cam->target_x = 1500;
    cam->callback_obj = probe->id();
    cam->callback_event = 2;
    h->run_until([&] { return probe->calls[2] > 0; }, 600, "the second arrival");
    EXPECT_EQ(probe->calls[1], 1);
}

TEST_F(Camera, StopsAtItsBordersAndNeverArrivesOutsideThem) {
    camera_control* cam = set_custom_camera(512, 287.5, 1, 0, 2000);
    auto* probe = h->world().create<arrival_probe>(0, 0);
    cam->target_x = 5000;
    cam->target_y = -400;
    cam->callback_obj = probe->id();
    cam->callback_event = 0;
    h->run_frames(300);
    EXPECT_NEAR(cam->x, 2000 - 512, 1e-6);
    EXPECT_NEAR(cam->y, 287.5, 1e-6) << "the view's height fills the borders";
    EXPECT_EQ(cam->target_x, 5000) << "the target itself is kept";
    EXPECT_EQ(probe->calls[0], 0);
    EXPECT_EQ(cam->callback_event, 0);
}

TEST_F(Camera, FollowsAnEntityOrTheLastOfATypeWithItsDisplacement) {
    camera_control* cam = set_custom_camera(512, 287.5, 1, 0, 10000);
    auto* runner = h->world().create<hud_piece>(1000, 300);
    cam->target_obj = runner->id();
    cam->follow_target_x = true;
    cam->target_obj_x_displacement = 200;
    h->run_frames(1);
    EXPECT_EQ(cam->target_x, 1200);
    EXPECT_EQ(cam->target_y, 287.5) << "only the axes asked for";
    runner->x = 3000;
    h->run_frames(1);
    EXPECT_EQ(cam->target_x, 3200);

    auto* later = h->world().create<hud_piece>(4000, 300);
    cam->target_obj = hud_piece::static_type();
    h->run_frames(1);
    EXPECT_EQ(cam->target_x, 4200) << "the last instance";
    // A followed entity that is gone leaves the target where it was.
    later->destroy();
    runner->destroy();
    h->run_frames(1);
    EXPECT_EQ(cam->target_x, 4200);
}

TEST_F(Camera, ZoomEasesTowardItsTargetWithinItsLimits) {
    camera_control* cam = set_custom_camera(512, 287.5, 1, 0, 4000, -500, 1000);
    cam->target_scale = 0.5;
    h->run_frames(1);
    EXPECT_NEAR(cam->current_scale, 0.9, 1e-12);
    h->run_frames(200);
    EXPECT_NEAR(cam->current_scale, 0.5, 1e-6);
    EXPECT_NEAR(cam->current_width, 512, 1e-3);
    EXPECT_NEAR(cam->current_height, 288, 1e-3);
    EXPECT_NEAR(gfx().view().w, 512, 1e-3);
    cam->target_scale = 0.1;
    h->run_frames(50);
    EXPECT_EQ(cam->current_scale, 0.5) << "held at the smallest zoom";
}

TEST_F(Camera, ShakesUntilTheFadeThatUserEventOneStarts) {
    camera_control* cam = set_custom_camera(1000, 287.5, 1, 0, 4000, -500, 1000);
    h->run_frames(5);
    cam->shake_magnitude = 3;
    h->world().perform(cam, Event::user(1));
    std::set<int> directions;
    for (int i = 0; i < 29; ++i) {
        h->run_frames(1);
        EXPECT_EQ(cam->shake_magnitude, 3) << "frame " << i;
        // The shown rectangle is narrower by twice the magnitude (and keeps narrowing a little
        // while the zoom eases back against it), its centre off by the magnitude.
        const Rect v = gfx().view();
        EXPECT_NEAR(v.w, cam->current_width, 1e-9);
        EXPECT_LE(cam->current_width, 1024 - 6 + 1e-6);
        EXPECT_GE(cam->current_width, 1024 - 6 / cam->smooth_kef - 1e-6);
        EXPECT_NEAR(v.h, 576 * cam->current_width / 1024, 1e-6);
        const double dx = v.x + v.w / 2 - cam->x, dy = v.y + v.h / 2 - cam->y;
        EXPECT_NEAR(std::abs(dx), 3, 1e-6);
        EXPECT_NEAR(std::abs(dy), 3 / cam->ratio, 1e-6);
        directions.insert(dx > 0 ? 1 : -1);
    }
    EXPECT_EQ(directions.size(), 2u) << "both directions";
    std::vector<double> fade;
    for (int i = 0; i < 8; ++i) {
        h->run_frames(1);
        fade.push_back(cam->shake_magnitude);
    }
    EXPECT_EQ(fade, (std::vector<double>{2.5, 2, 1.5, 1, 0, 0, 0, 0}));
    h->run_frames(100);
    EXPECT_NEAR(cam->current_width, 1024, 1e-3) << "the zoom eases back after the shake";
}

TEST_F(Camera, AShakeOfHalfAUnitIsNone) {
    camera_control* cam = set_custom_camera(1000, 287.5, 1, 0, 4000);
    cam->shake_magnitude = 0.5;
    h->run_frames(10);
    EXPECT_EQ(cam->current_width, 1024);
    EXPECT_NEAR(gfx().view().x + 512, cam->x, 1e-9);
    cam->shake_magnitude = 1;
    cam->set_alarm(1, 1);
    h->run_frames(1);
    EXPECT_EQ(cam->shake_magnitude, 0) << "a shake of 1 ends on the first tick";
}

// What a child sees of an entity: its place in the window and its size there.
struct OnScreen {
    double x, y, xscale, yscale;
};

OnScreen on_screen(Harness& h, const Entity& e) {
    const auto [wx, wy] = h.engine().room_to_window(e.x, e.y);
    const Rect v = h.engine().gfx().view();
    const Rect app = h.engine().gfx().app_rect();
    return {wx, wy, e.image_xscale * app.w / v.w, e.image_yscale * app.h / v.h};
}

TEST_F(Camera, UiObjectsStayFixedOnTheScreenWhileTheViewScrollsZoomsAndShakes) {
    auto* piece = h->world().create<hud_piece>(900, 80);
    piece->image_xscale = 2;
    piece->image_yscale = 1.5;
    camera_control* cam = set_custom_camera(512, 287.5, 1, 0, 6000, -300, 900);
    cam->ui_objects.push_back(piece->id());
    h->run_frames(1);
    EXPECT_EQ(piece->start_xscale_for_camera, 2);
    EXPECT_EQ(piece->start_yscale_for_camera, 1.5);
    const OnScreen start = on_screen(*h, *piece);

    auto expect_fixed = [&](const std::string& when) {
        const OnScreen now = on_screen(*h, *piece);
        EXPECT_NEAR(now.x, start.x, 1e-6) << when;
        EXPECT_NEAR(now.y, start.y, 1e-6) << when;
        EXPECT_NEAR(now.xscale, start.xscale, 1e-9) << when;
        EXPECT_NEAR(now.yscale, start.yscale, 1e-9) << when;
    };
    cam->target_x = 4000;
    for (int i = 0; i < 40; ++i) {
        h->run_frames(1);
        expect_fixed("scrolling, frame " + std::to_string(i));
    }
    EXPECT_GT(cam->x, 2000);
    cam->target_scale = 0.6;
    for (int i = 0; i < 20; ++i) {
        h->run_frames(1);
        expect_fixed("zooming, frame " + std::to_string(i));
    }
    EXPECT_LT(cam->current_scale, 0.7);
    cam->shake_magnitude = 6;
    cam->set_alarm(1, 10);
    for (int i = 0; i < 20; ++i) {
        h->run_frames(1);
        expect_fixed("shaking, frame " + std::to_string(i));
    }
    // Games move such an entity by its start position and its zoom-1 scales.
    piece->xstart += 100;
    piece->start_xscale_for_camera = 1;
    h->run_frames(1);
    const OnScreen moved = on_screen(*h, *piece);
    const double px_per_unit = gfx().app_rect().w / g().game_width;
    EXPECT_NEAR(moved.x - start.x, 100 * px_per_unit, 1e-6);
    EXPECT_NEAR(moved.xscale, start.xscale / 2, 1e-9);

    // A piece moving along a path keeps its room position; one that is gone is skipped.
    PathRef path = make_path();
    path->add_point(piece->x, piece->y);
    path->add_point(piece->x + 50, piece->y);
    piece->path_start(path, 1);
    const double x_on_path = piece->x;
    cam->target_x = 1000;
    h->run_frames(1);
    EXPECT_NEAR(piece->x, x_on_path + 1, 1e-6);
    piece->destroy();
    h->run_frames(2);
}

TEST_F(Camera, HomeButtonsArePlacedFromTheTopLeftCornerOfTheView) {
    btnHome* home = h->find<btnHome>();
    ASSERT_NE(home, nullptr);
    camera_control* cam = set_custom_camera(512, 287.5, 0.5, 0, 6000, -300, 900);
    cam->target_x = 3000;
    h->run_frames(30);
    const Rect v = gfx().view();
    EXPECT_NEAR(home->x, v.x + 68 * cam->current_scale, 1e-9);
    EXPECT_NEAR(home->y, v.y + 67 * cam->current_scale, 1e-9);
    EXPECT_EQ(home->image_xscale, 1) << "its scale is its own";
}

TEST_F(Camera, DesktopDebugKeysZoomAndMoveTheTarget) {
    camera_control* cam = set_custom_camera(2000, 287.5, 1, 0, 6000, -300, 900);
    h->run_frames(1);
    h->key_down(0x4000004F);  // right arrow
    h->run_frames(5);
    EXPECT_EQ(cam->target_x, 2000) << "only in debug mode";
    g().is_debug_mode = true;
    h->run_frames(5);
    EXPECT_EQ(cam->target_x, 2050);
    h->key_up(0x4000004F);
    h->key_down('w');
    h->run_frames(100);
    EXPECT_NEAR(cam->target_y, -300 + 576 / 2.0, 1e-9) << "kept within the borders";
    h->key_up('w');
    h->key_down(keys::ctrl_left);
    h->engine().input().wheel(-1);
    h->run_frames(1);
    EXPECT_NEAR(cam->target_scale, 0.95, 1e-12);
    h->key_up(keys::ctrl_left);
    h->run_frames(1);  // the overlay draws its lines
}

TEST_F(Camera, DestroyingItGivesTheRoomItsFittedViewBack) {
    camera_control* cam = set_custom_camera(512, 287.5, 0.6, 0, 6000);
    cam->target_x = 3000;
    h->run_frames(30);
    ASSERT_GT(gfx().view().x, 100);
    cam->destroy();
    const Rect v = gfx().view();
    EXPECT_EQ(v.x, g().view_x);
    EXPECT_EQ(v.y, g().view_y);
    EXPECT_EQ(v.w, g().game_width);
    EXPECT_EQ(v.h, g().game_height);
    // A room change ends it with the room.
    set_custom_camera(512, 287.5, 1, 0, 6000)->target_x = 3000;
    h->run_frames(20);
    room_goto_ext("rm_menu");
    run_until_settled(*h, "rm_menu");
    EXPECT_EQ(h->count("camera_control"), 0);
    EXPECT_EQ(gfx().view().x, g().view_x);
}

}  // namespace
}  // namespace lt::test
