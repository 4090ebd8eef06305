// The named shader programs drawn into targets, their parameters, and what a failed compile does.

#include "tests/gfx/gfx_fixture.h"

namespace lt::test {
namespace {

class ShaderTest : public GfxTest {};

TEST_F(ShaderTest, RectCutOutDrawsOnlyInsideItsRectangle) {
    const ShaderId cut = gfx().shader("shd_rectCutOut");
    ASSERT_TRUE(cut.valid());
    const TargetId t = begin_scene(40, 30, c_black);
    gfx().set_shader(cut);
    gfx().set_uniform("v_rect", {10, 8, 30, 20});
    gfx().draw_rect(0, 0, 40, 30, c_white, 1);
    gfx().reset_shader();
    gfx().draw_rect(0, 28, 4, 30, c_red, 1);  // after the reset, drawing is plain again
    end_scene(t, "rect_cut_out");
    EXPECT_TRUE(near(20, 14, rgba(255, 255, 255)));
    EXPECT_TRUE(near(11, 9, rgba(255, 255, 255)));
    EXPECT_TRUE(near(8, 14, rgba(0, 0, 0)));
    EXPECT_TRUE(near(20, 22, rgba(0, 0, 0)));
    EXPECT_TRUE(near(32, 5, rgba(0, 0, 0)));
    EXPECT_TRUE(near(1, 29, rgba(255, 0, 0)));
}

TEST_F(ShaderTest, RectCutOutSmoothFadesOverItsBorder) {
    const TargetId t = begin_scene(60, 10, c_black);
    gfx().set_shader(gfx().shader("shd_rectCutOutSmooth"));
    gfx().set_uniform("v_rect", {-100, -100, 40, 100});
    gfx().set_uniform("f_border", {20});
    gfx().draw_rect(0, 0, 60, 10, c_white, 1);
    gfx().reset_shader();
    end_scene(t, "rect_cut_out_smooth");
    // Full inside, fading over the last 20 units before the right edge, nothing past it.
    EXPECT_TRUE(near(15, 5, rgba(255, 255, 255), 16));
    EXPECT_TRUE(near(30, 5, rgba(121, 121, 121), 10));
    EXPECT_TRUE(near(45, 5, rgba(0, 0, 0)));
    EXPECT_GT(at(25, 5)[0], at(30, 5)[0]);
    EXPECT_GT(at(30, 5)[0], at(36, 5)[0]);
}

TEST_F(ShaderTest, DesaturateColourFillHitAndOutline) {
    const SpriteId colour = make_sprite(4, 4, [](int, int) { return rgba(255, 0, 0); });
    const SpriteId disc = make_sprite(16, 16, [](int x, int y) {
        const int dx = x - 8, dy = y - 8;
        return dx * dx + dy * dy < 16 ? rgba(0, 0, 255) : rgba(0, 0, 0, 0);
    });
    const TargetId t = begin_scene(96, 32, c_black, 0);
    gfx().set_shader(gfx().shader("shd_desaturateL"));
    gfx().draw_sprite(colour, 0, 0, 0, {4, 4});
    gfx().set_shader(gfx().shader("shd_colf"));
    gfx().draw_sprite(disc, 0, 16, 0, {1, 1, 0, c_yellow, 1});
    gfx().set_shader(gfx().shader("shd_hit"));
    gfx().draw_sprite(colour, 0, 40, 0, {4, 4, 0, make_color_rgb(17, 255, 0), 1});
    gfx().draw_sprite(colour, 0, 40, 16, {4, 4, 0, c_white, 1});
    gfx().reset_shader();
    // The outline effect: the picture in a target, the target drawn through the outline shader.
    const TargetId pic = begin_scene(16, 16, c_black, 0);
    gfx().draw_sprite(disc, 0, 0, 0);
    gfx().reset_target();
    gfx().set_shader(gfx().shader("shd_outline"));
    gfx().set_uniform("u_line_color", {1, 1, 1, 1});
    gfx().set_uniform("u_pixel_size", {1.0f / 16, 1.0f / 16});
    gfx().set_uniform("u_thickness", {3});
    gfx().set_uniform("u_roundness", {1});
    gfx().set_uniform("u_tolerance", {0});
    gfx().set_uniform("u_uv", {0, 0, 1, 1});
    gfx().draw_target_stretched(pic, 64, 0, 32, 32, c_white, 1);
    gfx().reset_shader();
    end_scene(t, "desaturate_colf_hit_outline");

    EXPECT_TRUE(near(8, 8, rgba(76, 76, 76)));         // luminance of red
    EXPECT_TRUE(near(24, 8, rgba(255, 255, 0)));       // the disc filled with yellow
    EXPECT_TRUE(near(17, 1, rgba(0, 0, 0, 0)));        // and nothing around it
    EXPECT_TRUE(near(48, 8, rgba(17, 255, 0), 0));     // region 17, exactly
    EXPECT_TRUE(near(48, 24, rgba(0, 0, 0, 255), 0));  // not a region
    EXPECT_TRUE(near(80, 16, rgba(0, 0, 255)));        // the picture itself
    EXPECT_TRUE(near(80, 5, rgba(255, 255, 255)));     // the line around it
    EXPECT_TRUE(near(66, 2, rgba(0, 0, 0, 0)));        // and beyond the line nothing
}

TEST_F(ShaderTest, BlurSpreadsAlongRowsOnly) {
    const TargetId src = begin_scene(32, 8, c_black);
    gfx().draw_rect(15, 0, 17, 8, c_white, 1);
    gfx().draw_rect(0, 3, 32, 5, c_red, 1);
    gfx().reset_target();
    const TargetId t = begin_scene(32, 8, c_black);
    gfx().set_shader(gfx().shader("shd_blur"));
    gfx().set_uniform("blur_lvl", {2});
    gfx().set_uniform("pixel_size", {1.0f / 32});
    gfx().set_blend(Blend::Off);
    gfx().draw_target(src, 0, 0);
    gfx().set_blend(Blend::Normal);
    gfx().reset_shader();
    end_scene(t, "blur");
    EXPECT_LT(at(16, 0)[0], 160);  // the white bar spread sideways
    EXPECT_GT(at(13, 0)[0], 20);
    EXPECT_TRUE(near(4, 4, rgba(255, 0, 0), 2));  // a horizontal line stays as it was
    EXPECT_TRUE(near(4, 1, rgba(0, 0, 0), 2));    // and does not spread up or down
}

TEST_F(ShaderTest, ColoringShowsRegionColoursMixAndTheSpreadingFill) {
    // Regions 3 and 5 (tinted with their hit colours) and a plain black stroke.
    const SpriteId white = make_sprite(4, 4, [](int, int) { return rgba(255, 255, 255); });
    const SpriteId grid = make_sprite(
        2, 2, [](int x, int y) { return (x + y) % 2 ? rgba(255, 255, 255) : rgba(204, 204, 204); });
    const ShaderId s = gfx().shader("shd_coloring");
    ASSERT_TRUE(s.valid());
    std::vector<float> colours(384, 1.0f), mix(128, 0.0f);
    colours[3 * 3 + 0] = 1, colours[3 * 3 + 1] = 0, colours[3 * 3 + 2] = 0;  // region 3 red
    mix[3] = 1;
    colours[5 * 3 + 0] = 0, colours[5 * 3 + 1] = 0, colours[5 * 3 + 2] = 1;  // region 5 blue
    mix[5] = 1;
    const TargetId t = begin_scene(64, 16, c_black);
    gfx().set_shader(s);
    gfx().set_uniform("v_colors", colours);
    gfx().set_uniform("f_col_mix", mix);
    gfx().set_uniform("i_fade_idx", {5});
    gfx().set_uniform("v_centr", {36, 8});
    gfx().set_uniform("f_radius", {6});
    gfx().set_uniform("v_fadecol", {0, 1, 0});
    gfx().set_uniform("v_rect", {0, 0, 56, 16});
    gfx().set_sampler("s_grid", grid, 0, true);
    gfx().draw_sprite(white, 0, 0, 0, {4, 4, 0, make_color_rgb(3, 255, 0), 1});
    gfx().draw_sprite(white, 0, 16, 0, {4, 4, 0, make_color_rgb(4, 255, 0), 1});  // uncoloured
    gfx().draw_sprite(white, 0, 32, 0, {7, 4, 0, make_color_rgb(5, 255, 0), 1});
    gfx().draw_sprite(white, 0, 0, 0, {1, 1, 0, c_black, 1});  // a stroke
    gfx().reset_shader();
    end_scene(t, "coloring");
    EXPECT_TRUE(near(8, 8, rgba(255, 0, 0)));
    EXPECT_TRUE(near(2, 2, rgba(0, 0, 0)));    // the stroke draws as it is
    const Pixel a = at(20, 8), b = at(21, 8);  // blank paper: the grid shows
    EXPECT_NE(a[0], b[0]);
    EXPECT_GE(std::min(a[0], b[0]), 200);
    EXPECT_TRUE(near(36, 8, rgba(0, 0, 255)));  // inside the fill radius: the new colour
    EXPECT_TRUE(near(47, 8, rgba(0, 255, 0)));  // beyond it: still the previous colour
    EXPECT_TRUE(near(58, 8, rgba(0, 0, 0)));    // outside the clip rectangle
}

TEST_F(ShaderTest, AFailedCompileIsLoggedOnceAndDrawsNothing) {
    const ShaderId bad = gfx().add_shader("shd_broken", "void main() { this is not glsl; }");
    EXPECT_FALSE(bad.valid());
    EXPECT_FALSE(gfx().shader("shd_broken").valid());
    EXPECT_FALSE(gfx().shader("shd_no_such_shader").valid());
    const TargetId t = begin_scene(8, 8, c_black);
    for (int i = 0; i < 3; ++i) {
        gfx().set_shader(gfx().shader("shd_broken"));
        gfx().set_uniform("v_rect", {0, 0, 8, 8});
        gfx().draw_rect(0, 0, 8, 8, c_white, 1);
        gfx().reset_shader();
    }
    gfx().draw_rect(0, 0, 2, 2, c_red, 1);
    end_scene(t, "failed_shader");
    EXPECT_TRUE(near(5, 5, rgba(0, 0, 0)));
    EXPECT_TRUE(near(1, 1, rgba(255, 0, 0)));
    int compile_lines = 0;
    for (const auto& line : harness().log_lines())
        if (line.find("shd_broken failed to compile") != std::string::npos) ++compile_lines;
    EXPECT_EQ(compile_lines, 1);
}

TEST_F(ShaderTest, ParametersOfOneProgramSplitBatchesOnlyWhenTheyChange) {
    const SpriteId s = make_sprite(4, 4, [](int, int) { return rgba(255, 255, 255); });
    const TargetId t = begin_scene(64, 8, c_black);
    gfx().flush();
    gfx().reset_stats();
    gfx().set_shader(gfx().shader("shd_rectCutOut"));
    for (int i = 0; i < 8; ++i) {
        gfx().set_uniform("v_rect", {0, 0, 32, 8});  // the same value: no new batch
        gfx().draw_sprite(s, 0, i * 8, 0, {2, 2});
    }
    gfx().set_uniform("v_rect", {0, 0, 64, 8});
    gfx().draw_sprite(s, 0, 40, 0, {2, 2});
    gfx().reset_shader();
    gfx().flush();
    EXPECT_EQ(gfx().stats().draw_calls, 2);
    end_scene(t, "uniform_batches");
    EXPECT_TRUE(near(36, 4, rgba(0, 0, 0)));        // outside the first rectangle
    EXPECT_TRUE(near(44, 4, rgba(255, 255, 255)));  // the last sprite, with the wider one
}

}  // namespace
}  // namespace lt::test
