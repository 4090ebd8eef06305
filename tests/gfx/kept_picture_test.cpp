// The kept picture: a frame whose game picture begins with the commands the last frame began
// with copies the picture they drew instead of drawing them again. What moves, what was written
// and what is read from a target show as if everything were drawn anew.

#include "platform/gfx/gpu_backend.h"
#include "tests/gfx/gfx_fixture.h"

namespace lt::test {
namespace {

// A background over the whole view, two pictures standing still over it in their own batches,
// and a square that the test moves; or a target's picture as the background.
class kept_painter : public Entity {
    LT_ENTITY(kept_painter, Entity)
    SpriteId back, still;
    TargetId back_target;
    double square_x = -500;
    int target_color = c_black;  // what the GUI clears the background target to
    void on_draw_gui() override {
        if (!back_target) return;
        Gfx& g = engine().gfx();
        g.set_target(back_target);
        g.clear(target_color, 1);
        g.reset_target();
    }
    void on_draw() override {
        Gfx& g = engine().gfx();
        if (back_target)
            g.draw_target_stretched(back_target, 0, 0, 1024, 575);
        else
            g.draw_sprite_stretched(back, 0, 0, 0, 1024, 575);
        g.draw_sprite(still, 0, 600, 300, {4, 4, 0, c_white, 0.5});
        g.set_blend(Blend::Add);
        g.draw_sprite(still, 0, 100, 350, {4, 4, 0, c_white, 0.5});
        g.set_blend(Blend::Normal);
        g.draw_rect(square_x, 100, square_x + 96, 196, c_red, 1);
    }
};

class KeptPictureTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        engine().types().add<kept_painter>();
        engine().rooms().add({.name = "rm_kept"});
        engine().start("rm_kept");
        painter_ = engine().world().create<kept_painter>(0, 0);
        painter_->back = make_sprite(64, 36, [](int x, int y) { return rgba(x * 4, y * 7, 200); });
        painter_->still =
            make_sprite(16, 16, [](int x, int y) { return rgba(250, x * 16, y * 16, 200); });
    }

    // Runs one frame drawn whatever it draws and reads the game picture.
    std::vector<std::uint8_t> frame() {
        gfx().invalidate();
        harness().run_frames(1);
        draw_calls_ = gfx().stats().draw_calls;
        return gfx().read_target(gfx().app_surface());
    }

    // The square's pixel rectangle at the game picture's scale.
    bool in_square(int px, int py) {
        const double sx = gfx().port_width() / 1024.0, sy = gfx().port_height() / 575.0;
        const double x = (px + 0.5) / sx, y = (py + 0.5) / sy;
        return x >= painter_->square_x - 2 && x <= painter_->square_x + 98 && y >= 98 && y <= 198;
    }

    // Pixels outside the square that differ from `want`.
    long differing(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want) {
        const int w = gfx().port_width();
        long n = 0;
        for (std::size_t i = 0; i < got.size(); i += 4) {
            const int p = static_cast<int>(i / 4);
            if (in_square(p % w, p / w)) continue;
            if (!std::equal(got.begin() + static_cast<long>(i),
                            got.begin() + static_cast<long>(i) + 4,
                            want.begin() + static_cast<long>(i)))
                ++n;
        }
        return n;
    }

    std::size_t texture_bytes() { return gfx().gpu()->texture_bytes(); }

    kept_painter* painter_ = nullptr;
    int draw_calls_ = 0;
};

TEST_F(KeptPictureTest, WhatStandsStillComesFromTheKeptPictureExactlyAndWhatMovesLeavesNoTrace) {
    // The first frame draws everything; the square is out of sight.
    const std::vector<std::uint8_t> drawn = frame();
    const int drawn_calls = draw_calls_;
    const std::size_t bytes = texture_bytes();
    const int w = gfx().port_width();
    for (int k = 0; k < 5; ++k) {
        painter_->square_x = 100 + 150 * k;
        const std::vector<std::uint8_t> got = frame();
        ASSERT_EQ(got.size(), drawn.size());
        EXPECT_EQ(differing(got, drawn), 0) << "frame " << k;
        // The square where it is now, in its colour.
        const int cx = static_cast<int>((painter_->square_x + 48) * w / 1024.0);
        const int cy = static_cast<int>(148 * gfx().port_height() / 575.0);
        const std::size_t at = (static_cast<std::size_t>(cy) * w + cx) * 4;
        EXPECT_EQ(got[at], 255) << "frame " << k;
        EXPECT_EQ(got[at + 1], 0) << "frame " << k;
    }
    // From the third frame on the background and both still pictures come back in one copy.
    EXPECT_LT(draw_calls_, drawn_calls);
    EXPECT_EQ(texture_bytes(), bytes + static_cast<std::size_t>(w) * gfx().port_height() * 4);
}

TEST_F(KeptPictureTest, APictureWrittenWhereTheKeptOneReadIsDrawnAnew) {
    frame();
    frame();
    const std::vector<std::uint8_t> before = frame();
    // The background's pixels written in its texture (as a picture placed in an atlas page is):
    // the same commands, other pixels.
    const SpriteFrame& f = gfx().sprites().get(painter_->back)->frames[0];
    std::vector<std::uint8_t> green;
    for (int i = 0; i < f.w * f.h; ++i) green.insert(green.end(), {10, 240, 10, 255});
    gfx().gpu()->write_texture_region(f.texture->handle(), f.x, f.y, f.w, f.h, green.data());
    const std::vector<std::uint8_t> after = frame();
    const std::size_t top_middle = (10 * static_cast<std::size_t>(gfx().port_width()) + 160) * 4;
    EXPECT_EQ(after[top_middle], 10);
    EXPECT_EQ(after[top_middle + 1], 240);
    EXPECT_GT(differing(after, before), 0);
}

TEST_F(KeptPictureTest, ABackgroundReadFromATargetShowsItsNewContentEveryFrame) {
    // The same commands every frame, while the target's picture changes after the room's drawing.
    painter_->back_target = gfx().create_target(32, 18);
    for (int k = 0; k < 5; ++k) {
        painter_->target_color = make_color_rgb(40 * k, 100, 30);
        const std::vector<std::uint8_t> got = frame();
        if (k == 0) continue;
        EXPECT_EQ(got[0], 40 * (k - 1)) << "frame " << k << " shows the last frame's clear";
        EXPECT_EQ(got[1], 100) << "frame " << k;
    }
}

TEST_F(KeptPictureTest, TheKeptPictureGivesItsMemoryBackASecondAfterFramesStopSharingTheirStart) {
    frame();
    const std::size_t bytes = texture_bytes();
    frame();
    frame();
    const std::size_t kept = texture_bytes() - bytes;
    ASSERT_GT(kept, 0u);
    const std::vector<std::uint8_t> at_rest = frame();
    // A background read from a target: nothing it draws can be kept. The frames of a room
    // change keep the target for the next picture; a second of them gives it back.
    painter_->back_target = gfx().create_target(32, 18);
    const std::size_t with_target = bytes + 32 * 18 * 4;
    for (int k = 0; k < 10; ++k) frame();
    EXPECT_EQ(texture_bytes(), with_target + kept);
    for (int k = 0; k < 60; ++k) frame();
    EXPECT_EQ(texture_bytes(), with_target);
    gfx().free_target(painter_->back_target);
    painter_->back_target = no_target;
    // Back at rest, the picture is kept again and the same as before.
    frame();
    frame();
    EXPECT_EQ(differing(frame(), at_rest), 0);
    EXPECT_GT(texture_bytes(), bytes);
}

}  // namespace
}  // namespace lt::test
