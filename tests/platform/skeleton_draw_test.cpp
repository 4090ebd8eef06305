// A skeleton drawn offscreen at a set frame: its pixels against the picture worked out from the
// fixture (positions, the atlas's turned region, slot tint, the animated draw order).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/gfx/png.h"
#include "platform/skeleton/skeleton.h"
#include "tests/harness/harness.h"

namespace {

namespace fs = std::filesystem;

std::string fixture(const std::string& name) {
    return (fs::path(LT_TESTS_DIR) / "platform" / "skeleton" / name).string();
}

// Draws the skeleton sprite's setup pose through the plain sprite call.
class setup_pose_drawer : public lt::Entity {
    LT_ENTITY(setup_pose_drawer, lt::Entity)
    void on_draw() override { world().graphics()->draw_sprite(sprite(), 0, x, y); }
};

struct Expect {
    int x, y;
    int r, g, b;
    const char* what;
};

void expect_pixels(const lt::Image& shot, const std::vector<Expect>& expected) {
    for (const Expect& e : expected) {
        const std::size_t i = (static_cast<std::size_t>(e.y) * shot.width + e.x) * 4;
        const int r = shot.rgba[i], g = shot.rgba[i + 1], b = shot.rgba[i + 2];
        const bool close =
            std::abs(r - e.r) <= 8 && std::abs(g - e.g) <= 8 && std::abs(b - e.b) <= 8;
        EXPECT_TRUE(close) << e.what << " at (" << e.x << ", " << e.y << "): got " << r << ", " << g
                           << ", " << b << " instead of " << e.r << ", " << e.g << ", " << e.b;
    }
}

TEST(SkeletonDraw, AFramesPixelsMatchThePoseWorkedOutFromTheFile) {
    lt::test::HarnessOptions o;
    o.video = lt::VideoMode::Offscreen;
    o.width = 1024;
    o.height = 575;
    o.register_types = [](lt::Engine& e) { e.rooms().add({.name = "r"}); };
    o.first_room = "r";
    lt::test::Harness h(o);
    lt::LoadError error;
    const lt::SpriteId spr =
        lt::load_skeleton_sprite(fixture("shot.json"), h.world().sprites(), &error);
    ASSERT_TRUE(spr) << error.message;
    lt::Entity* e = h.world().create<lt::Entity>(200, 200);
    e->set_sprite(spr);
    ASSERT_TRUE(e->skeleton());
    e->skeleton()->set_slot_color("a", lt::c_yellow, 1);
    ASSERT_TRUE(e->skeleton()->set_animation("turn", false));  // held at its end, not wrapped
    e->image_speed = 0;
    h.world().create<setup_pose_drawer>(600, 300)->set_sprite(spr);

    const fs::path dir = lt::test::make_temp_dir("lt-skel-shot");
    lt::Image shot;
    std::string why;
    e->set_frame(0);
    ASSERT_TRUE(h.screenshot(dir / "frame0.png"));
    ASSERT_TRUE(lt::read_png(dir / "frame0.png", shot, &why)) << why;
    expect_pixels(shot, {
                            {250, 200, 255, 255, 0, "the tinted square right of the origin"},
                            {210, 150, 255, 0, 0, "the red square above, drawn over nothing"},
                            {650, 300, 255, 255, 255, "the setup pose, untinted"},
                        });

    e->set_frame(30);  // turned a quarter; the draw order now puts "a" over "b"
    ASSERT_TRUE(h.screenshot(dir / "frame30.png"));
    ASSERT_TRUE(lt::read_png(dir / "frame30.png", shot, &why)) << why;
    expect_pixels(shot,
                  {
                      {185, 150, 255, 255, 0, "the square turned above the origin"},
                      {210, 150, 255, 255, 0, "where the squares overlap, the tinted one on top"},
                      {230, 150, 255, 0, 0, "the red square's uncovered part"},
                      {250, 200, 0, 0, 0, "where the square was"},
                      {240, 150, 0, 0, 0, "beside the red square"},
                      {185, 240, 0, 255, 255, "the arrow's left half (turned in its page)"},
                      {215, 240, 255, 0, 255, "the arrow's right half"},
                      {185, 232, 0, 255, 255, "the arrow's left half, near its top"},
                      {200, 256, 0, 0, 0, "below the arrow"},
                  });
    std::error_code ec;
    if (!std::getenv("LT_KEEP_TEST_SAVES")) fs::remove_all(dir, ec);
}

}  // namespace
