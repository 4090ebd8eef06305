// The guarded sprite routines (nothing for a sprite never set or gone, and no log line), the
// deletion that spares the placeholder, the guarded drawing block that logs and restores the
// drawing state, the outline effects by their pixels, outlined text and the uncached loader.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/text/text_draw.h"
#include "shell/draw/draw_guard.h"
#include "shell/draw/outline.h"
#include "shell/draw/safe_sprite.h"
#include "shell/rooms/room_change.h"
#include "tests/gfx/gfx_fixture.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {
namespace {

// The whole game offscreen, settled in the menu, with helpers to draw into a target and read it.
class DrawHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessOptions o;
        o.video = VideoMode::Offscreen;
        o.width = 640;
        o.height = 360;
        h = std::make_unique<Harness>(o);
        run_until_settled(*h, "rm_menu");
    }
    Gfx& gfx() { return h->engine().gfx(); }

    // A w × h sprite of one colour, origin at its centre.
    SpriteId block(int w, int hgt, Pixel p = rgba(255, 0, 0)) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * hgt * 4);
        for (std::size_t i = 0; i < px.size(); i += 4)
            for (int c = 0; c < 4; ++c) px[i + c] = static_cast<std::uint8_t>(p[c]);
        const SpriteId s = gfx().sprites().add_pixels("block", w, hgt, px);
        gfx().sprites().set_origin(s, w / 2.0, hgt / 2.0);
        return s;
    }

    // Draws into a fresh transparent target and keeps its pixels (and a copy named `name` in
    // $LT_SHELL_SHOTS when set).
    void scene(int w, int hgt, const std::function<void()>& draw, const std::string& name = "") {
        const TargetId t = gfx().create_target(w, hgt);
        gfx().set_target(t);
        gfx().clear(c_black, 0);
        draw();
        gfx().reset_target();
        width_ = w;
        pixels_ = gfx().read_target(t);
        gfx().free_target(t);
        if (const char* dir = std::getenv("LT_SHELL_SHOTS"); dir && !name.empty())
            write_png(std::filesystem::path(dir) / (name + ".png"), w, hgt, pixels_.data());
    }
    Pixel at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }
    long opaque() const {
        long n = 0;
        for (std::size_t i = 3; i < pixels_.size(); i += 4) n += pixels_[i] > 0;
        return n;
    }

    std::unique_ptr<Harness> h;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
};

TEST_F(DrawHelpers, GuardedRoutinesDrawLiveSpritesAndSkipOthersSilently) {
    const SpriteId live = block(8, 8);
    const SpriteId gone = block(8, 8);
    ASSERT_TRUE(sprite_safe_delete(gone));
    Entity* e = h->world().create<Entity>(20, 20);
    using Draw = std::function<void(SpriteId)>;
    const std::pair<const char*, Draw> routines[] = {
        {"safe_draw_sprite", [](SpriteId s) { safe_draw_sprite(s, 0, 20, 20); }},
        {"safe_draw_sprite_ext",
         [](SpriteId s) { safe_draw_sprite_ext(s, 0, 20, 20, 2, 2, 30, c_white, 1); }},
        {"safe_draw_sprite_part",
         [](SpriteId s) { safe_draw_sprite_part(s, 0, 2, 2, 4, 4, 20, 20); }},
        {"safe_draw_sprite_part_ext",
         [](SpriteId s) { safe_draw_sprite_part_ext(s, 0, 0, 0, 8, 4, 20, 20, 2, 2, c_white, 1); }},
        {"safe_draw_sprite_pos",
         [](SpriteId s) { safe_draw_sprite_pos(s, 0, 10, 10, 30, 12, 28, 30, 12, 28, 1); }},
        {"safe_draw_self",
         [e](SpriteId s) {
             e->set_sprite(s);
             safe_draw_self(*e);
         }},
    };
    for (const auto& [name, draw] : routines) {
        for (SpriteId s : {no_sprite, gone}) {
            const std::size_t lines = h->log_lines().size();
            scene(40, 40, [&] { draw(s); });
            EXPECT_EQ(opaque(), 0) << name;
            EXPECT_EQ(h->log_lines().size(), lines) << name << " logged for a skipped sprite";
        }
        scene(40, 40, [&] { draw(live); });
        EXPECT_GT(opaque(), 10) << name << " draws a live sprite";
    }

    // The entity keeps its sprite when offered one that is not there.
    e->set_sprite(live);
    safe_sprite_index(*e, gone);
    safe_sprite_index(*e, no_sprite);
    EXPECT_EQ(e->sprite(), live);
    const SpriteId next = block(4, 4);
    safe_sprite_index(*e, next);
    EXPECT_EQ(e->sprite(), next);
}

TEST_F(DrawHelpers, SafeDeleteSparesThePlaceholderAndIgnoresWhatIsGone) {
    const SpriteId gear = loadSprite("UI/no_such_picture.png", "spr_none");
    ASSERT_EQ(gear, spr_gear());
    const SpriteId a = block(4, 4), b = block(4, 4), gone = block(4, 4);
    ASSERT_TRUE(sprite_safe_delete(gone));
    sprite_safe_delete(no_sprite, gear, gone, a, b);
    EXPECT_FALSE(sprite_exists(a));
    EXPECT_FALSE(sprite_exists(b));
    EXPECT_TRUE(sprite_exists(gear));
    EXPECT_FALSE(sprite_safe_delete(spr_gear()));
    // The placeholder survives every room change too.
    room_goto_ext("rm_menu_map");
    run_until_settled(*h, "rm_menu_map");
    EXPECT_TRUE(sprite_exists(gear));
    EXPECT_EQ(loadSprite("UI/no_such_picture.png", "spr_none"), gear);
}

TEST_F(DrawHelpers, AGuardedBlockThatFailsIsLoggedAndLeavesTheDrawingStateAsItWas) {
    const TargetId outer = gfx().create_target(16, 16);
    gfx().set_target(outer);
    gfx().set_blend(Blend::Add);
    gfx().set_alpha(0.75);
    gfx().set_color(c_yellow);
    const ShaderId grey = gfx().shader("shd_desaturateL");
    gfx().set_shader(grey);

    const TargetId inner = gfx().create_target(8, 8);
    const bool ok = guarded_draw("the sparkle effect", [&] {
        gfx().set_target(inner);
        gfx().set_target(gfx().create_target(4, 4));
        gfx().set_shader(gfx().shader("shd_blur"));
        gfx().set_blend(Blend::Off);
        gfx().set_color_write(true, false, false, false);
        gfx().set_alpha(0.1);
        gfx().set_color(c_red);
        throw std::runtime_error("no more targets");
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(h->logged("the sparkle effect failed: no more targets"));
    EXPECT_FALSE(h->error_lines().empty());
    EXPECT_EQ(gfx().current_target(), outer);
    EXPECT_EQ(gfx().blend(), Blend::Add);
    EXPECT_EQ(gfx().color_write(), (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(gfx().alpha(), 0.75);
    EXPECT_EQ(gfx().color(), c_yellow);
    EXPECT_EQ(gfx().current_shader(), grey);

    // A block that ends well keeps the state just the same.
    EXPECT_TRUE(guarded_draw("a quiet effect", [&] {
        gfx().reset_shader();
        gfx().set_target(inner);
    }));
    EXPECT_EQ(gfx().current_target(), outer);
    EXPECT_EQ(gfx().current_shader(), grey);
    gfx().reset_shader();
    gfx().reset_target();
    gfx().set_blend(Blend::Normal);
    EXPECT_EQ(gfx().current_target(), no_target);
}

TEST_F(DrawHelpers, AnOutlinedSpriteHasItsLineAroundItsShapeWhereverItIsTurned) {
    const SpriteId s = block(40, 20, rgba(255, 0, 0));
    OutlineStyle plain;
    plain.blur = false;
    plain.line_color = c_blue;
    // Unblurred, the outline shader draws the line alone: the shape widened by the line, all in
    // the line's colour.
    scene(
        120, 100, [&] { draw_sprite_outline(s, 60, 50, 1, 1, 0, c_white, 1, plain); },
        "outline_plain");
    EXPECT_TRUE(at(60, 50)[2] > 240 && at(60, 50)[0] < 15) << "not the picture's red";
    EXPECT_GT(at(35, 50)[2], 200) << "blue line left of the shape";
    EXPECT_GT(at(60, 35)[3], 200) << "and above it";
    EXPECT_EQ(at(10, 50)[3], 0) << "nothing past the line";
    // Blurred, the sprite lies over its softened line, in its own colour and opacity.
    scene(
        120, 100, [&] { draw_sprite_outline(s, 60, 50, 1, 1, 0, c_white, 1); }, "outline_blur");
    EXPECT_TRUE(at(60, 50)[0] > 240 && at(60, 50)[1] < 15) << "red in the middle";
    EXPECT_GT(at(35, 50)[3], 120) << "a white line beside it";
    // Turned by 90 degrees about its origin: the shape stands 20 wide and 40 high.
    scene(
        120, 100, [&] { draw_sprite_outline(s, 60, 50, 1, 1, 90, c_white, 1, plain); },
        "outline_turned");
    EXPECT_GT(at(45, 50)[3], 200) << "the line 5 units left of the turned shape";
    EXPECT_GT(at(60, 25)[3], 200) << "and 5 units above it";
    EXPECT_EQ(at(35, 50)[3], 0) << "where the unturned line was, nothing";
    // A scale of 0 draws nothing.
    scene(120, 100, [&] { draw_sprite_outline(s, 60, 50, 0, 1, 0, c_white, 1); });
    EXPECT_EQ(opaque(), 0);
    // A gone sprite neither: and the entity form takes the entity's own place and look.
    Entity* e = h->world().create<Entity>(60, 50);
    e->image_xscale = 2;
    scene(120, 100, [&] { draw_sprite_outline(*e, s, plain); });
    EXPECT_GT(at(15, 50)[3], 200) << "twice as wide: the line 40 + 5 units left of the origin";
    EXPECT_EQ(gfx().current_target(), no_target);
}

TEST_F(DrawHelpers, AnOutlineSpriteIsASilhouetteOnItsLineFreedWithTheRoom) {
    const SpriteId s = block(40, 30, rgba(255, 0, 0));
    const SpriteId made = outline_sprite_get(s);
    const Sprite* sp = gfx().sprites().get(made);
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->width, 40 + 20 + 2) << "the shape, the line twice and the blur";
    EXPECT_EQ(sp->height, 30 + 20 + 2);
    EXPECT_EQ(sp->xorigin, 31);
    EXPECT_EQ(sp->yorigin, 26);
    EXPECT_NE(std::find(g().load_res.begin(), g().load_res.end(), made), g().load_res.end());
    scene(
        62, 52, [&] { gfx().draw_sprite(made, 0, 31, 26); }, "outline_sprite");
    EXPECT_TRUE(std::abs(at(31, 26)[0] - 68) < 4 && std::abs(at(31, 26)[2] - 68) < 4)
        << "dark grey where the picture was";
    EXPECT_GT(at(5, 26)[0], 150) << "light line around it";
    EXPECT_LT(at(0, 0)[3], 60) << "round corners leave the corner empty";

    // Another size: the silhouette is scaled to it.
    OutlineStyle plain;
    plain.blur = false;
    plain.background_color = c_green;
    const SpriteId bigger = outline_sprite_get(s, 80, 60, plain);
    ASSERT_TRUE(sprite_exists(bigger));
    EXPECT_EQ(gfx().sprites().get(bigger)->width, 100);
    EXPECT_EQ(gfx().sprites().get(bigger)->height, 80);
    scene(100, 80, [&] { gfx().draw_sprite(bigger, 0, 50, 40); });
    EXPECT_GT(at(50 - 35, 40)[1], 100) << "green well inside the doubled shape";
    EXPECT_EQ(outline_sprite_get(no_sprite), no_sprite);

    room_goto_ext("rm_menu_map");
    run_until_settled(*h, "rm_menu_map");
    EXPECT_FALSE(sprite_exists(made));
    EXPECT_FALSE(sprite_exists(bigger));
    EXPECT_TRUE(sprite_exists(s));
}

TEST_F(DrawHelpers, OutlinedTextShowsTheOutlineColourAroundTheText) {
    TextDrawer& td = h->engine().service<TextDrawer>();
    td.define_font("fnt_test", 40, 5);
    td.set_font("fnt_test");
    td.set_align(HAlign::Center, VAlign::Middle);
    scene(
        200, 80, [&] { draw_text_outline_t(100, 40, "Ab#c", c_white, c_black, 1, 0); },
        "outline_text");
    long white = 0, black = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x) {
            const Pixel p = at(x, y);
            if (p[3] < 200) continue;
            if (p[0] > 220) ++white;
            if (p[0] < 60) ++black;
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(black, 50) << "the outline";
    EXPECT_EQ(gfx().color(), c_white) << "the drawing colour is left at the text colour";
    // "#" starts a line: the text stands two lines high.
    int top = 80, bottom = -1;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x)
            if (at(x, y)[3] > 0) top = std::min(top, y), bottom = std::max(bottom, y);
    EXPECT_GT(bottom - top, 60);
}

TEST_F(DrawHelpers, TheUncachedLoaderGivesAPictureTheCallerOwns) {
    const SpriteId centred = sprite_addd("UI/logo.png");
    const SpriteId cornered = sprite_addd("UI/logo.png", false);
    const Sprite* a = gfx().sprites().get(centred);
    const Sprite* b = gfx().sprites().get(cornered);
    ASSERT_TRUE(a && b);
    EXPECT_NE(centred, cornered) << "not cached";
    EXPECT_EQ(a->xorigin, a->width / 2.0);
    EXPECT_EQ(a->yorigin, a->height / 2.0);
    EXPECT_EQ(b->xorigin, 0);
    EXPECT_EQ(b->yorigin, 0);
    room_goto_ext("rm_menu_map");
    run_until_settled(*h, "rm_menu_map");
    EXPECT_TRUE(sprite_exists(centred)) << "not freed at the room change";
    EXPECT_EQ(sprite_addd("UI/none.png"), no_sprite);
    EXPECT_EQ(sprite_addd("../../etc/passwd"), no_sprite);
    EXPECT_TRUE(h->logged("sprite_addd"));
    sprite_safe_delete(centred, cornered);
}

}  // namespace
}  // namespace lt::test
