// --video=none: every drawing call runs and returns without a GPU (no GL backend exists, and
// every GL call is made by one), the CPU side of sprites and targets
// stays exact, and sprite files that are missing or broken come back as errors to turn into
// placeholders.

#include <fstream>

#include "platform/gfx/byte_buffer.h"
#include "platform/gfx/gpu_backend.h"
#include "platform/text/text_render.h"
#include "tests/gfx/gfx_fixture.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

class HeadlessTest : public GfxTest {
protected:
    HeadlessTest() : GfxTest(VideoMode::None) {}
    fs::path dir_ = make_temp_dir("lt-gfx-none");
    void TearDown() override {
        GfxTest::TearDown();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
};

// Draws with everything the drawing front offers, each frame.
class everything : public Entity {
    LT_ENTITY(everything, Entity)
    SpriteId sprite;
    TargetId target;
    VertexBufferId buffer;
    void on_draw() override {
        Gfx& g = engine().gfx();
        g.draw_sprite(sprite, 1, 10, 10, {2, 2, 45, c_red, 0.5});
        g.draw_sprite_stretched(sprite, 0, 0, 0, 40, 40);
        g.draw_sprite_part(sprite, 0, 1, 1, 2, 2, 5, 5);
        g.draw_sprite_pos(sprite, 0, {0, 0, 10, 0, 10, 10, 0, 10}, 1);
        g.draw_sprite_nine(sprite, 0, 0, 0, 50, 30);
        g.draw_rect(0, 0, 10, 10, c_blue, 1, true);
        g.draw_circle(5, 5, 4, c_green, 1);
        g.draw_line(0, 0, 9, 9, 2, c_white, 1);
        g.draw_triangle_strip({{0, 0}, {0, 5}, {5, 0}});
        g.draw_triangle_strip(sprite, 0, {{0, 0, 0, 0}, {0, 5, 0, 1}, {5, 0, 1, 0}});
        g.draw_vertex_buffer(buffer, sprite, 0);
        g.set_blend(Blend::Subtract);
        g.set_color_write(false, false, false, true);
        g.set_target(target);
        g.clear(c_white, 1);
        g.draw_circle(8, 8, 4, c_red, 1);
        g.reset_target();
        g.set_color_write(true, true, true, true);
        g.set_blend(Blend::Normal);
        g.set_shader(g.shader("shd_coloring"));
        g.set_uniform("v_colors", std::vector<float>(384, 1));
        g.set_sampler("s_grid", sprite, 0, true);
        g.set_sampler("s_grid", target);
        g.draw_target(target, 0, 0);
        g.draw_target_ext(target, 0, 0, {2, 2, 30, c_white, 1});
        g.reset_shader();
    }
    void on_draw_gui() override {
        engine().gfx().draw_sprite(sprite, 0, 0, 0);
        engine().gfx().draw_target_stretched(engine().gfx().app_surface(), 0, 0, 10, 10);
    }
};

TEST_F(HeadlessTest, EveryDrawingCallRunsWithoutAGpu) {
    ASSERT_FALSE(gfx().active());
    EXPECT_EQ(gfx().gpu(), nullptr);
    EXPECT_EQ(GpuBackend::instances(), 0);
    engine().types().add<everything>();
    engine().rooms().add({.name = "rm_all"});
    engine().start("rm_all");
    auto* e = engine().world().create<everything>(0, 0);
    e->sprite = make_sprite(
        6, 6, [](int x, int) { return rgba(x * 40, 0, 0); }, 2);
    gfx().sprites().set_nine_slice(e->sprite, 1, 1, 1, 1);
    e->target = gfx().create_target(16, 16);
    e->buffer = gfx().create_vertex_buffer({{0, 0, 0, 0}, {0, 5, 0, 1}, {5, 0, 1, 0}});
    harness().run_frames(3);
    EXPECT_EQ(gfx().stats().draw_calls, 0);
    EXPECT_EQ(GpuBackend::instances(), 0);
    // Known names are valid shaders here too, so game code runs the same way.
    EXPECT_TRUE(gfx().shader("shd_rectCutOut").valid());
    EXPECT_FALSE(gfx().shader("shd_nope").valid());
    EXPECT_EQ(gfx().app_surface(), no_target);
    // The target holds what clear wrote through the mask: opacity only.
    const auto [colour, alpha] = gfx().read_pixel(e->target, 3, 3);
    EXPECT_EQ(colour, c_black);
    EXPECT_EQ(alpha, 1.0);
    EXPECT_TRUE(gfx().free_vertex_buffer(e->buffer));
    EXPECT_TRUE(harness().error_lines().empty());
}

TEST_F(HeadlessTest, TargetsKeepWrittenPixelsThroughPngAndBuffers) {
    std::vector<std::uint8_t> px(8 * 4 * 4);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 7);
    const TargetId t = gfx().create_target(8, 4);
    EXPECT_EQ(gfx().read_target(t), std::vector<std::uint8_t>(px.size(), 0));  // made clear
    gfx().write_target(t, px);
    EXPECT_EQ(gfx().read_target(t), px);
    ASSERT_TRUE(gfx().save_target_png(t, dir_ / "t.png"));
    Image image;
    ASSERT_TRUE(read_png(dir_ / "t.png", image, nullptr));
    EXPECT_EQ(image.rgba, px);
    ByteBuffer buffer;
    ASSERT_TRUE(gfx().buffer_get_target(t, buffer));
    const TargetId u = gfx().create_target(8, 4);
    ASSERT_TRUE(gfx().buffer_set_target(u, buffer));
    EXPECT_EQ(gfx().read_target(u), px);
    const SpriteId s = gfx().sprite_from_target(u, 2, 0, 4, 4);
    EXPECT_EQ(gfx().sprites().get(s)->width, 4);
    gfx().set_target(t);
    gfx().clear(c_red, 0.5);
    gfx().reset_target();
    EXPECT_EQ(gfx().read_pixel(t, 0, 0).first, c_red);
    EXPECT_NEAR(gfx().read_pixel(t, 0, 0).second, 0.5, 0.01);
    gfx().lose_targets();
    EXPECT_FALSE(gfx().target_exists(t));
}

TEST_F(HeadlessTest, MissingAndBrokenPicturesAreErrorsAndGoodOnesKeepTheirMasks) {
    LoadError error;
    EXPECT_FALSE(gfx().sprites().load_png((dir_ / "none.png").string(), 1, &error).valid());
    EXPECT_NE(error.message.find("missing"), std::string::npos);
    { std::ofstream(dir_ / "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\nnot really"; }
    EXPECT_FALSE(gfx().sprites().load_png((dir_ / "broken.png").string(), 1, &error).valid());
    EXPECT_FALSE(error.message.empty());
    EXPECT_FALSE(gfx().sprites().add_pixels("short", 4, 4, std::vector<std::uint8_t>(10)).valid());

    // Three frames side by side, each a dot in a different place.
    std::vector<std::uint8_t> px(12 * 4 * 4, 0);
    for (int f = 0; f < 3; ++f) px[(12 + static_cast<std::size_t>(f) * 5) * 4 + 3] = 255;
    ASSERT_TRUE(write_png(dir_ / "dots.png", 12, 4, px.data()));
    const SpriteId s = gfx().sprites().load_png((dir_ / "dots.png").string(), 3, &error);
    const Sprite* sp = gfx().sprites().get(s);
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->width, 4);
    EXPECT_EQ(sp->frame_count(), 3);
    for (int f = 0; f < 3; ++f) EXPECT_TRUE(sp->masks[static_cast<std::size_t>(f)].at(f, 1));
    EXPECT_FALSE(sp->masks[0].at(1, 1));
    EXPECT_EQ(sp->bbox.left, 0);
    EXPECT_EQ(sp->bbox.right, 3);
    gfx().sprites().remove(s);
    EXPECT_FALSE(gfx().sprites().exists(s));
}

TEST_F(HeadlessTest, MasksAnswerEveryPixelAsItsOpacitySays) {
    // Frames whose rows do not fill whole 64-pixel words, so a pixel's bit runs across rows.
    struct Case {
        int frame_w, height, frames;
    };
    for (const Case c : {Case{67, 5, 3}, Case{1, 1, 1}, Case{64, 2, 2}, Case{13, 29, 4}}) {
        const int w = c.frame_w * c.frames;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * c.height * 4, 200);
        auto alpha = [&](int x, int y) -> std::uint8_t {
            return (x * 7 + y * 13) % 5 == 0 ? 0 : (x + y) % 3 == 0 ? 1 : 255;
        };
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < w; ++x) px[(static_cast<std::size_t>(y) * w + x) * 4 + 3] = alpha(x, y);
        const SpriteId s = gfx().sprites().add_pixels("pattern", w, c.height, px, c.frames);
        const Sprite* sp = gfx().sprites().get(s);
        ASSERT_NE(sp, nullptr);
        for (int f = 0; f < c.frames; ++f) {
            const AlphaMask& m = sp->masks[static_cast<std::size_t>(f)];
            long opaque = 0;
            for (int y = -1; y <= c.height; ++y)
                for (int x = -1; x <= c.frame_w; ++x) {
                    const bool inside = x >= 0 && y >= 0 && x < c.frame_w && y < c.height;
                    const bool want = inside && alpha(f * c.frame_w + x, y) > 0;
                    opaque += want;
                    ASSERT_EQ(m.at(x, y), want) << c.frame_w << " frame " << f << " at " << x
                                                << "," << y;
                }
            EXPECT_EQ(m.count(), opaque);
        }
        gfx().sprites().remove(s);
    }
}

}  // namespace
}  // namespace lt::test
