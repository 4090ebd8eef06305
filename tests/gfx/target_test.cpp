// Render targets: PNG and byte-buffer round trips, reads past the edges, the target stack,
// sprites made from targets, lost targets, batching, and the game picture shown in the window.

#include <fstream>
#include <iterator>

#include "platform/gfx/byte_buffer.h"
#include "tests/gfx/gfx_fixture.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

class TargetTest : public GfxTest {
protected:
    fs::path dir_ = make_temp_dir("lt-gfx");
    void TearDown() override {
        GfxTest::TearDown();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Every byte value in every channel, semi-transparent pixels among them.
    static std::vector<std::uint8_t> noise(int w, int h) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
        std::uint32_t x = 12345;
        for (auto& b : px) {
            x = x * 1103515245u + 12345u;
            b = static_cast<std::uint8_t>(x >> 16);
        }
        return px;
    }
};

std::vector<char> file_bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(TargetTest, TargetSavedAsPngAndLoadedBackIsBitExact) {
    const auto original = noise(37, 23);
    const TargetId a = gfx().create_target(37, 23);
    gfx().write_target(a, original);
    ASSERT_EQ(gfx().read_target(a), original);
    ASSERT_TRUE(gfx().save_target_png(a, dir_ / "a.png"));

    Image image;
    ASSERT_TRUE(read_png(dir_ / "a.png", image, nullptr));
    EXPECT_EQ(image.width, 37);
    EXPECT_EQ(image.height, 23);
    EXPECT_EQ(image.rgba, original);
    const TargetId b = gfx().create_target(37, 23);
    gfx().write_target(b, image.rgba);
    EXPECT_EQ(gfx().read_target(b), original);
    ASSERT_TRUE(gfx().save_target_png(b, dir_ / "b.png"));
    EXPECT_EQ(file_bytes(dir_ / "a.png"), file_bytes(dir_ / "b.png"));
}

TEST_F(TargetTest, ByteBuffersCarryTargetPixelsThroughFiles) {
    const auto original = noise(16, 8);
    const TargetId a = gfx().create_target(16, 8);
    gfx().write_target(a, original);
    ByteBuffer buffer(4);
    buffer.write_u32(0, 0xA1B2C3D4u);
    ASSERT_TRUE(gfx().buffer_get_target(a, buffer, 4));
    EXPECT_EQ(buffer.size(), 4u + original.size());
    EXPECT_EQ(buffer.data()[0], 0xD4);  // little-endian
    ASSERT_TRUE(buffer.save(dir_ / "pix"));

    auto loaded = ByteBuffer::load(dir_ / "pix");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->read_u32(0), 0xA1B2C3D4u);
    EXPECT_EQ(loaded->read_u32(loaded->size() - 2), 0u);  // past the end
    const TargetId b = gfx().create_target(16, 8);
    ASSERT_TRUE(gfx().buffer_set_target(b, *loaded, 4));
    EXPECT_EQ(gfx().read_target(b), original);

    // A short buffer, a missing file and an oversized one are refused.
    EXPECT_FALSE(gfx().buffer_set_target(b, ByteBuffer(100)));
    std::string why;
    EXPECT_FALSE(ByteBuffer::load(dir_ / "missing", &why));
    EXPECT_NE(why.find("missing"), std::string::npos);
    EXPECT_FALSE(ByteBuffer::load(dir_ / "pix", &why, 16));
    EXPECT_NE(why.find("too large"), std::string::npos);
}

TEST_F(TargetTest, ReadsPastTheEdgesAreTransparentAndOnePixelReads) {
    const TargetId t = begin_scene(4, 4, make_color_rgb(10, 20, 30), 0.5);
    gfx().reset_target();
    const auto px = gfx().read_target(t, 2, -1, 4, 4);
    ASSERT_EQ(px.size(), 64u);
    EXPECT_EQ(px[0], 0);        // row -1
    EXPECT_EQ(px[16 + 0], 10);  // row 0, column 2
    EXPECT_EQ(px[16 + 8], 0);   // column 4: past the right edge
    const auto [colour, alpha] = gfx().read_pixel(t, 1, 1);
    EXPECT_EQ(colour, make_color_rgb(10, 20, 30));
    EXPECT_NEAR(alpha, 0.5, 0.01);
    EXPECT_EQ(gfx().read_pixel(t, 9, 9).second, 0.0);
}

TEST_F(TargetTest, TargetsSetInsideTargetsStackAndResetGoesBack) {
    const TargetId outer = begin_scene(8, 8, c_black);
    const TargetId inner = begin_scene(8, 8, c_black);
    EXPECT_EQ(gfx().current_target(), inner);
    gfx().draw_rect(0, 0, 8, 8, c_red, 1);
    gfx().reset_target();
    EXPECT_EQ(gfx().current_target(), outer);
    gfx().draw_target(inner, 4, 0);
    gfx().reset_target();
    EXPECT_EQ(gfx().current_target(), no_target);
    EXPECT_EQ(gfx().read_pixel(outer, 6, 4).first, c_red);
    EXPECT_EQ(gfx().read_pixel(outer, 2, 4).first, c_black);
}

TEST_F(TargetTest, SpriteFromTargetKeepsPictureMaskAndBounds) {
    const TargetId t = begin_scene(20, 10, c_black, 0);
    gfx().draw_rect(4, 2, 10, 8, c_green, 1);
    gfx().reset_target();
    const SpriteId s = gfx().sprite_from_target(t, 0, 0, 20, 10);
    const Sprite* sp = gfx().sprites().get(s);
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->width, 20);
    EXPECT_TRUE(sp->masks[0].at(5, 3));
    EXPECT_FALSE(sp->masks[0].at(12, 3));
    EXPECT_EQ(sp->bbox.left, 4);
    EXPECT_EQ(sp->bbox.right, 10);
    gfx().free_target(t);
    const TargetId u = begin_scene(20, 10, c_white);
    gfx().draw_sprite(s, 0, 0, 0);
    end_scene(u, "sprite_from_target");
    EXPECT_TRUE(near(6, 5, rgba(0, 128, 0)));
    EXPECT_TRUE(near(15, 5, rgba(255, 255, 255)));
}

TEST_F(TargetTest, LostAndFreedTargetsAreLoggedAndDrawNothing) {
    const TargetId a = gfx().create_target(8, 8);
    const TargetId b = begin_scene(8, 8, c_blue);
    gfx().reset_target();
    gfx().lose_targets();
    EXPECT_FALSE(gfx().target_exists(a));
    EXPECT_FALSE(gfx().target_exists(b));
    const TargetId c = begin_scene(8, 8, c_black);
    EXPECT_FALSE(c == a);  // a new target never answers to an old id
    gfx().draw_target(a, 0, 0);
    gfx().set_target(b);  // refused: drawing stays in c
    gfx().draw_rect(0, 0, 2, 2, c_red, 1);
    gfx().reset_target();
    EXPECT_EQ(gfx().read_pixel(c, 1, 1).first, c_red);
    EXPECT_EQ(gfx().read_pixel(c, 5, 5).first, c_black);
    EXPECT_TRUE(harness().logged("draw_target: no such render target"));
    EXPECT_TRUE(harness().logged("set_target: no such render target"));
    EXPECT_FALSE(gfx().create_target(0, 5).valid());
    EXPECT_FALSE(gfx().create_target(100000, 5).valid());
    EXPECT_FALSE(gfx().save_target_png(a, dir_ / "x.png"));
    EXPECT_TRUE(gfx().read_target(a).empty());
}

TEST_F(TargetTest, ConsecutiveDrawsFromOneTextureGoOutInOneDrawCall) {
    // Small pictures share an atlas page, so even alternating sprites batch.
    const SpriteId a = make_sprite(4, 4, [](int, int) { return rgba(255, 0, 0); });
    const SpriteId b = make_sprite(4, 4, [](int, int) { return rgba(0, 0, 255); });
    gfx().sprites().set_atlas(false);
    const SpriteId own_a = make_sprite(4, 4, [](int, int) { return rgba(255, 0, 0); });
    const SpriteId own_b = make_sprite(4, 4, [](int, int) { return rgba(0, 0, 255); });
    begin_scene(64, 64, c_black);
    auto calls = [&](const std::function<void()>& draw) {
        gfx().flush();
        gfx().reset_stats();
        draw();
        gfx().flush();
        return gfx().stats().draw_calls;
    };
    EXPECT_EQ(calls([&] {
                  for (int i = 0; i < 100; ++i) gfx().draw_sprite(a, 0, i % 60, i / 2);
              }),
              1);
    EXPECT_EQ(calls([&] {
                  for (int i = 0; i < 100; ++i) gfx().draw_sprite(i % 2 ? a : b, 0, i % 60, i / 2);
              }),
              1);
    // Textures of their own: every change of texture is a new call.
    EXPECT_EQ(calls([&] {
                  for (int i = 0; i < 100; ++i)
                      gfx().draw_sprite(i % 2 ? own_a : own_b, 0, i % 60, i / 2);
              }),
              100);
    EXPECT_EQ(calls([&] {  // shapes share one texture
                  gfx().draw_rect(0, 0, 4, 4, c_red, 1);
                  gfx().draw_circle(10, 10, 4, c_blue, 1);
                  gfx().draw_line(0, 0, 20, 20, 2, c_white, 1);
                  gfx().draw_triangle_strip({{0, 0}, {0, 4}, {4, 0}});
              }),
              1);
    EXPECT_EQ(calls([&] {  // setting the blend mode it already has does not split a batch
                  gfx().draw_sprite(a, 0, 0, 0);
                  gfx().set_blend(Blend::Normal);
                  gfx().draw_sprite(a, 0, 8, 0);
                  gfx().set_blend(Blend::Add);
                  gfx().draw_sprite(a, 0, 16, 0);
                  gfx().set_blend(Blend::Normal);
              }),
              2);
    gfx().reset_target();
}

// An opaque copy of a target covering the whole picture hides what was drawn before it (which is
// left out); a one-to-one copy goes pixel for pixel; one that covers less keeps what it leaves.
TEST_F(TargetTest, OpaqueCopiesOfATargetLandPixelForPixelOverWhatTheyCover) {
    const auto src_px = noise(8, 6);
    const TargetId src = gfx().create_target(8, 6);
    gfx().write_target(src, src_px);
    const struct {
        const char* what;
        int x, y;
    } copies[] = {{"covering", 0, 0}, {"offset", 3, 2}, {"off the far edge", -2, -1}};
    for (const auto& c : copies) {
        SCOPED_TRACE(c.what);
        const TargetId dst = begin_scene(8, 6, c_black);
        gfx().draw_rect(0, 0, 8, 6, c_red, 1);
        gfx().set_blend(Blend::Off);
        gfx().draw_target(src, c.x, c.y);
        gfx().set_blend(Blend::Normal);
        end_scene(dst, std::string("copy_") + c.what);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const int sx = x - c.x, sy = y - c.y;
                Pixel want = rgba(255, 0, 0);
                if (sx >= 0 && sy >= 0 && sx < 8 && sy < 6) {
                    const std::size_t i = (static_cast<std::size_t>(sy) * 8 + sx) * 4;
                    want = rgba(src_px[i], src_px[i + 1], src_px[i + 2], src_px[i + 3]);
                }
                ASSERT_TRUE(near(x, y, want, 0));
            }
        gfx().free_target(dst);
    }
}

// Draws a marker in the room, one in post-draw (window pixels) and one in the GUI layer.
class marker : public Entity {
    LT_ENTITY(marker, Entity)
    void on_draw() override {
        auto& g = engine().gfx();
        g.draw_rect(0, 0, 1024, 575, c_white, 1);   // the whole stage
        g.draw_rect(500, 280, 524, 296, c_red, 1);  // its centre
    }
    void on_post_draw() override { engine().gfx().draw_rect(0, 0, 4, 4, c_green, 1); }
    void on_draw_gui() override {
        auto& g = engine().gfx();
        g.draw_rect(g.gui_width() - 8, 0, g.gui_width(), 8, c_blue, 1);
    }
};

TEST(GamePictureTest, RoomDrawsThroughTheViewIntoALetterboxedPicture) {
    HarnessOptions o;
    o.video = VideoMode::Offscreen;
    o.width = 400;
    o.height = 300;
    o.first_room = "rm_marker";
    o.register_types = [](Engine& e) {
        e.types().add<marker>();
        e.rooms().add({"rm_marker", 1024, 575, c_black, {{"marker", 0, 0, 0}}, {}});
    };
    o.start = false;
    Harness h(o);
    Gfx& g = h.engine().gfx();
    g.set_view(0, 0, 1024, 575);
    g.set_port_size(1024, 575);
    h.engine().start("rm_marker");
    const Rect app = g.app_rect();
    EXPECT_NEAR(app.w, 400, 1e-9);
    EXPECT_NEAR(app.h, 400 * 575.0 / 1024, 1e-9);
    const fs::path dir = make_temp_dir("lt-gfx-frame");
    ASSERT_TRUE(h.screenshot(dir / "frame.png"));
    Image shot;
    ASSERT_TRUE(read_png(dir / "frame.png", shot, nullptr));
    if (const char* keep = std::getenv("LT_GFX_SHOTS"))
        fs::copy_file(dir / "frame.png", fs::path(keep) / "frame.png",
                      fs::copy_options::overwrite_existing);
    auto px = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * shot.width + x) * 4;
        return rgba(shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2], shot.rgba[i + 3]);
    };
    EXPECT_EQ(px(200, 20), rgba(0, 0, 0));        // the bar above the picture
    EXPECT_EQ(px(200, 60), rgba(255, 255, 255));  // the stage
    EXPECT_EQ(px(200, 150), rgba(255, 0, 0));     // its centre, at the window's centre
    EXPECT_EQ(px(1, 1), rgba(0, 128, 0));         // post-draw, in window pixels
    EXPECT_EQ(px(397, 2), rgba(0, 0, 255));       // GUI layer at the window's right edge

    // With the platform's own copy switched off, only post-draw and GUI show.
    g.set_app_surface_drawing(false);
    ASSERT_TRUE(h.screenshot(dir / "off.png"));
    ASSERT_TRUE(read_png(dir / "off.png", shot, nullptr));
    EXPECT_EQ(px(200, 150), rgba(0, 0, 0));
    EXPECT_EQ(px(1, 1), rgba(0, 128, 0));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace lt::test
