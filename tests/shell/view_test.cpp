// View fitting over window shapes, the refit after a window resize, the persistent background
// behind every room (its picture, scale and depth), the scenery holder, and the stage centred in
// offscreen pictures of three screen shapes.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>

#include "platform/gfx/png.h"
#include "platform/skeleton/skeleton.h"
#include "shell/draw/safe_sprite.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/view/bg.h"
#include "shell/view/g_background.h"
#include "shell/view/setup_view.h"
#include "tests/shell/shell_fixtures.h"
#include "tests/shell/view_fixtures.h"

namespace lt::test {
namespace {

struct Area {
    double game_width, game_height, view_x, view_y, view_x2, view_y2, display_w, display_h;
};

Area published() {
    const Globals& gl = g();
    return {gl.game_width, gl.game_height, gl.view_x,    gl.view_y,
            gl.view_x2,    gl.view_y2,     gl.display_w, gl.display_h};
}

Area area_of(const ViewFit& f) {
    return {f.game_width,
            f.game_height,
            f.view_x,
            f.view_y,
            f.view_x + f.game_width,
            f.view_y + f.game_height,
            f.port_w,
            f.port_h};
}

// The visible area must be a stage widened or heightened within its limits, centred on the
// stage, and finite.
void expect_valid_area(const Area& gl, const std::string& what) {
    for (double v : {gl.game_width, gl.game_height, gl.view_x, gl.view_y, gl.view_x2, gl.view_y2,
                     gl.display_w, gl.display_h})
        ASSERT_TRUE(std::isfinite(v)) << what;
    EXPECT_GE(gl.game_width, 1024) << what;
    EXPECT_LE(gl.game_width, 1440) << what;
    EXPECT_GE(gl.game_height, 575) << what;
    EXPECT_LE(gl.game_height, 800) << what;
    EXPECT_FALSE(gl.view_x < 0 && gl.view_y < 0) << what << ": widened and heightened at once";
    EXPECT_NEAR((gl.view_x + gl.view_x2) / 2, 512, 1e-9) << what;
    EXPECT_NEAR((gl.view_y + gl.view_y2) / 2, 287.5, 1e-9) << what;
    EXPECT_NEAR(gl.view_x2 - gl.view_x, gl.game_width, 1e-9) << what;
    EXPECT_NEAR(gl.view_y2 - gl.view_y, gl.game_height, 1e-9) << what;
}

TEST(ViewFit, WindowShapesGiveTheVisibleAreaAndPort) {
    Harness h;
    run_until_settled(h, "rm_menu");
    Gfx& gfx = h.engine().gfx();
    struct Case {
        const char* name;
        int w, h;
        double game_width, game_height, view_x, view_y, port_w, port_h;
    } cases[] = {
        {"4:3", 2048, 1536, 1024, 768, 0, -96.5, 2048, 1536},
        {"16:10", 1920, 1200, 1024, 640, 0, -32.5, 1920, 1200},
        {"16:9", 1920, 1080, 1024, 576, 0, -0.5, 1920, 1080},
        {"19.5:9", 2340, 1080, 1245.8333, 575, -110.9167, 0, 2340, 1080},
        {"20:9", 2400, 1080, 1277.7778, 575, -126.8889, 0, 2400, 1080},
        {"21:9", 2520, 1080, 1341.6667, 575, -158.8333, 0, 2520, 1080},
        {"wider than 1440", 3000, 1000, 1440, 575, -208, 0, 2504.3478, 1000},
        {"square", 1000, 1000, 1024, 800, 0, -112.5, 1000, 781.25},
        {"portrait", 1080, 2400, 1277.7778, 575, -126.8889, 0, 2400, 1080},
        {"1x1", 1, 1, 1024, 800, 0, -112.5, 1, 0.78125},
        {"10000x10", 10000, 10, 1440, 575, -208, 0, 25.0435, 10},
    };
    for (const Case& c : cases) {
        gfx.set_window_size(c.w, c.h);
        setup_view();
        const Globals& gl = g();
        expect_valid_area(published(), c.name);
        EXPECT_NEAR(gl.game_width, c.game_width, 1e-3) << c.name;
        EXPECT_NEAR(gl.game_height, c.game_height, 1e-3) << c.name;
        EXPECT_NEAR(gl.view_x, c.view_x, 1e-3) << c.name;
        EXPECT_NEAR(gl.view_y, c.view_y, 1e-3) << c.name;
        EXPECT_NEAR(gl.display_w, c.port_w, 1e-3) << c.name;
        EXPECT_NEAR(gl.display_h, c.port_h, 1e-3) << c.name;
        // The engine shows that area in a game picture of the port's size.
        const Rect view = gfx.view();
        EXPECT_NEAR(view.x, gl.view_x, 1e-9) << c.name;
        EXPECT_NEAR(view.y, gl.view_y, 1e-9) << c.name;
        EXPECT_NEAR(view.w, gl.game_width, 1e-9) << c.name;
        EXPECT_NEAR(view.h, gl.game_height, 1e-9) << c.name;
        EXPECT_NEAR(gfx.port_width(), std::max(1.0, std::round(c.port_w)), 0.5) << c.name;
        EXPECT_NEAR(gfx.port_height(), std::max(1.0, std::round(c.port_h)), 0.5) << c.name;
        EXPECT_EQ(gfx.gui_width(), c.w) << c.name;
        EXPECT_EQ(gfx.gui_height(), c.h) << c.name;
    }
}

TEST(ViewFit, EveryWindowSizeGivesAnAreaWithinTheLimits) {
    for (double w : {0.0, 0.5, 1.0, 2.0, 7.0, 320.0, 1023.0, 1024.0, 1600.0, 4096.0, 1e6})
        for (double h : {0.0, 0.5, 1.0, 3.0, 575.0, 576.0, 799.0, 1080.0, 1e6}) {
            const std::string what = std::to_string(w) + " x " + std::to_string(h);
            const auto fit = fit_view(w, h);
            if (std::min(w, h) < 1) {
                EXPECT_FALSE(fit) << what << ": a window below one pixel changes nothing";
            } else {
                ASSERT_TRUE(fit) << what;
                expect_valid_area(area_of(*fit), what);
                EXPECT_LE(fit->port_w, std::max(w, h) + 1e-9) << what;
                EXPECT_LE(fit->port_h, std::min(w, h) + 1e-9) << what;
            }
            // The start-up's fit takes any window as it is, an empty one included.
            const ViewFit start = fit_view_start(w, h);
            for (double v : {start.game_width, start.game_height, start.port_w, start.port_h})
                EXPECT_TRUE(std::isfinite(v)) << what;
            EXPECT_GE(start.game_width, 1024) << what;
            EXPECT_LE(start.game_height, 800) << what;
        }
}

TEST(ViewFit, APortraitWindowIsTurnedOnlyOutsideStartUpAndATinyOneChangesNothing) {
    Harness h;
    run_until_settled(h, "rm_menu");
    Gfx& gfx = h.engine().gfx();
    gfx.set_window_size(1080, 2400);
    setup_view();
    EXPECT_NEAR(g().game_width, 1277.7778, 1e-3);
    EXPECT_EQ(g().view_y, 0);
    setup_view_start();
    EXPECT_EQ(g().game_width, 1024);
    EXPECT_EQ(g().game_height, 800) << "a portrait window is heightened as far as it goes";
    EXPECT_NEAR(g().display_w, 1080, 1e-9);
    EXPECT_NEAR(g().display_h, 843.75, 1e-9);

    const auto none = fit_view(0, 600);
    EXPECT_FALSE(none);
    const ViewFit empty = fit_view_start(0, 0);
    EXPECT_EQ(empty.game_width, 1024);
    EXPECT_EQ(empty.game_height, 575);
}

TEST(ViewFit, EveryRoomEntryFitsTheViewToTheWindow) {
    HarnessOptions o;
    o.width = 2400;
    o.height = 1080;
    Harness h(o);
    run_until_settled(h, "rm_menu");
    EXPECT_NEAR(g().view_x, -126.8889, 1e-3);
    // Another window shape, then a room change: the new room is fitted to it.
    h.engine().gfx().set_window_size(1024, 768);
    room_goto_ext("rm_menu_map");
    run_until_settled(h, "rm_menu_map");
    EXPECT_EQ(g().view_x, 0);
    EXPECT_EQ(g().view_y, -96.5);
    const Rect v = h.engine().gfx().view();
    EXPECT_EQ(v.h, 768);
}

TEST(ViewFit, AWindowResizedWhileRunningRefitsTheView) {
    HarnessOptions o;
    o.video = VideoMode::Offscreen;
    o.width = 1280;
    o.height = 720;
    Harness h(o);
    run_until_settled(h, "rm_menu");
    EXPECT_NEAR(g().game_height, 576, 1e-9);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1008, 432);  // 21:9
    h.run_frames(2);
    ASSERT_EQ(h.engine().gfx().window_width(), 1008);
    EXPECT_NEAR(g().game_width, 1341.6667, 1e-3);
    EXPECT_NEAR(g().view_x, -158.8333, 1e-3);
    EXPECT_EQ(h.engine().gfx().port_width(), 1008);
    EXPECT_EQ(h.engine().gfx().port_height(), 432);
    SDL_SetWindowSize(window, 1280, 720);
    h.run_frames(2);
    EXPECT_EQ(g().view_x, 0);
}

TEST(Background, CoversTheVisibleAreaBehindEveryRoom) {
    Harness h;
    run_until_settled(h, "rm_menu");
    for (const char* room : {"rm_menu", "rm_menu_map", "rm_game_tracing", "rm_game_bridge"}) {
        if (h.room() != room) {
            room_goto_ext(room);
            run_until_settled(h, room);
        }
        const auto all = h.all<bg>();
        ASSERT_EQ(all.size(), 1u) << room;
        const bg* b = all.front();
        EXPECT_EQ(b->depth, 40) << room;
        EXPECT_EQ(b->x, 512) << room;
        EXPECT_EQ(b->y, 287.5) << room;
        const Sprite* s = h.engine().gfx().sprites().get(b->sprite());
        ASSERT_NE(s, nullptr) << room << ": the picture is loaded anew after each room change";
        EXPECT_EQ(b->sprite(), engine().service<SpriteCache>().find("spr_bg")) << room;
        EXPECT_NE(s->name.find("background/spr_bg_main_menu.png"), std::string::npos);
        // The picture reaches past every edge of the visible area.
        const Globals& gl = g();
        EXPECT_LE(b->x - s->xorigin * b->image_xscale, gl.view_x) << room;
        EXPECT_GE(b->x + (s->width - s->xorigin) * b->image_xscale, gl.view_x2) << room;
        EXPECT_LE(b->y - s->yorigin * b->image_yscale, gl.view_y) << room;
        EXPECT_GE(b->y + (s->height - s->yorigin) * b->image_yscale, gl.view_y2) << room;
    }
}

TEST(Background, ScalesItsPictureToTheVisibleAreaWithinLimits) {
    Harness h;
    run_until_settled(h, "rm_menu");
    SpriteStore& store = h.engine().gfx().sprites();
    const SpriteId stage =
        store.add_pixels("stage", 1024, 575, std::vector<std::uint8_t>(1024 * 575 * 4, 255));
    const SpriteId big =
        store.add_pixels("big", 1600, 900, std::vector<std::uint8_t>(1600 * 900 * 4, 255));
    const SpriteId small =
        store.add_pixels("small", 512, 200, std::vector<std::uint8_t>(512 * 200 * 4, 255));
    Entity* e = h.world().create<Entity>(0, 0);
    struct Case {
        SpriteId sprite;
        double game_width, game_height, xscale, yscale;
    } cases[] = {
        {stage, 1440, 575, 1.40625, 1}, {stage, 1024, 800, 1, 800.0 / 575},
        {stage, 1024, 575, 1, 1},       {big, 1440, 800, 1, 1},
        {small, 1440, 800, 1.5, 1.5},
    };
    for (const Case& c : cases) {
        g().game_width = c.game_width;
        g().game_height = c.game_height;
        e->set_sprite(c.sprite);
        bg_resize(*e);
        EXPECT_NEAR(e->image_xscale, c.xscale, 1e-9);
        EXPECT_NEAR(e->image_yscale, c.yscale, 1e-9);
    }
    // Without a picture nothing changes.
    e->image_xscale = e->image_yscale = 3;
    e->set_sprite(no_sprite);
    bg_resize(*e);
    EXPECT_EQ(e->image_xscale, 3);
}

TEST(Background, AMissingPictureShowsThePlaceholder) {
    const ScratchFolder empty("lt-no-art");
    HarnessOptions o;
    o.assets_dir = empty.dir;
    Harness h(o);
    run_until_settled(h, "rm_menu");
    const bg* b = h.find<bg>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->sprite(), spr_gear());
    EXPECT_TRUE(h.logged("spr_bg_main_menu.png"));
}

TEST(Scenery, UserEventZeroTakesItsImageAndStartsItsAnimation) {
    Harness h;
    run_until_settled(h, "rm_menu");
    auto* scenery = h.world().create<g_background>(300, 200, 30);
    const SpriteId old = loadSprite("UI/logo.png", "spr_logo");
    scenery->set_sprite(old);

    // No image: nothing happens.
    h.world().perform(scenery, Event::user(0));
    EXPECT_EQ(scenery->sprite(), old);

    // A skeleton: it becomes the sprite and plays the named animation.
    scenery->image = loadSprite("UI/win_end/transition_letters.json", "spr_letters");
    ASSERT_TRUE(sprite_exists(scenery->image));
    scenery->anim_name = "action";
    h.world().perform(scenery, Event::user(0));
    EXPECT_EQ(scenery->sprite(), scenery->image);
    ASSERT_NE(scenery->skeleton(), nullptr);
    EXPECT_EQ(scenery->skeleton()->animation(), "action");

    // An animation the skeleton lacks is logged; the picture stays.
    scenery->anim_name = "idle";
    h.world().perform(scenery, Event::user(0));
    EXPECT_TRUE(h.logged("no animation idle"));
    EXPECT_EQ(scenery->sprite(), scenery->image);

    // A gone image leaves the sprite as it is, and a gone back picture is not drawn.
    const SpriteId skeleton = scenery->sprite();
    const SpriteId gone = loadSprite("UI/logo.png", "spr_logo_2");
    ASSERT_TRUE(sprite_safe_delete(gone));
    scenery->image = gone;
    scenery->back_image = gone;
    h.world().perform(scenery, Event::user(0));
    EXPECT_EQ(scenery->sprite(), skeleton);
    h.run_frames(2);
    EXPECT_TRUE(h.error_lines().empty());
}

// The stage sits in the middle of the window with the background all round it, at 4:3, 16:9
// and 21:9 (copies in $LT_SHELL_SHOTS when set).
TEST(ViewFit, OffscreenPicturesShowTheStageCentredOnTheBackground) {
    const ScratchFolder shots("lt-view-shots");
    for (const auto& [w, hgt] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
        HarnessOptions o;
        o.video = VideoMode::Offscreen;
        o.width = w;
        o.height = hgt;
        Harness h(o);
        run_until_settled(h, "rm_menu");
        const std::string name = "menu-" + std::to_string(w) + "x" + std::to_string(hgt) + ".png";
        const std::filesystem::path file = shots.shot(name);
        ASSERT_TRUE(h.screenshot(file));
        Image img;
        ASSERT_TRUE(read_png(file, img, nullptr));
        ASSERT_EQ(img.width, w);
        ASSERT_EQ(img.height, hgt);
        // The game picture fills the window, with the stage's centre in the window's centre.
        const Rect app = h.engine().gfx().app_rect();
        EXPECT_NEAR(app.w, w, 0.5);
        EXPECT_NEAR(app.h, hgt, 0.5);
        const auto [cx, cy] = h.engine().room_to_window(512, 287.5);
        EXPECT_NEAR(cx, w / 2.0, 0.5);
        EXPECT_NEAR(cy, hgt / 2.0, 0.5);
        // The background covers it: no pixel along the edges or across the middle is the
        // room's plain colour or black.
        const RoomDef* room = h.engine().rooms().find("rm_menu");
        const int plain = room->clear_color;
        int uncovered = 0;
        auto check = [&](int x, int y) {
            const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            const int c = make_color_rgb(p[0], p[1], p[2]);
            if (c == plain || c == c_black) ++uncovered;
        };
        for (int x = 0; x < w; x += 8) check(x, 0), check(x, hgt - 1), check(x, hgt / 2);
        for (int y = 0; y < hgt; y += 8) check(0, y), check(w - 1, y), check(w / 2, y);
        EXPECT_EQ(uncovered, 0) << name;
    }
}

}  // namespace
}  // namespace lt::test
