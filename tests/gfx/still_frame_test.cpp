// Still frames: a frame that would draw exactly what the last one drew sends nothing to the GPU
// and the window keeps its picture; anything that changes the picture draws again, and a
// screenshot is always drawn.

#include <fstream>
#include <iterator>

#include "platform/text/text_draw.h"
#include "tests/gfx/gfx_fixture.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// A sprite, a target's picture and a text, each where the test puts it.
class still_painter : public Entity {
    LT_ENTITY(still_painter, Entity)
    SpriteId sprite;
    TargetId picture;
    TargetId scratch;  // drawn into every frame when set
    double at = 10;
    std::string text = "a";
    void on_draw() override {
        Gfx& g = engine().gfx();
        g.draw_sprite(sprite, 0, at, 10);
        g.draw_target(picture, 100, 20);
        if (scratch) {
            g.set_target(scratch);
            g.clear(c_red, 1);
            g.reset_target();
        }
    }
    void on_draw_gui() override {
        TextDrawer& t = engine().service<TextDrawer>();
        t.set_font("fnt_still");
        t.draw_text(200, 100, text, c_yellow, 1);
    }
};

class StillFrameTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        engine().types().add<still_painter>();
        engine().rooms().add({.name = "rm_still"});
        engine().service<TextDrawer>().define_font("fnt_still", 24, 0);
        engine().start("rm_still");
        painter_ = engine().world().create<still_painter>(0, 0);
        painter_->sprite = make_sprite(8, 8, [](int x, int y) { return rgba(x * 30, y * 30, 90); });
        painter_->picture = gfx().create_target(16, 16);
        gfx().write_target(painter_->picture, solid(rgba(0, 200, 0)));
    }

    static std::vector<std::uint8_t> solid(const Pixel& p) {
        std::vector<std::uint8_t> px;
        for (int i = 0; i < 16 * 16; ++i) px.insert(px.end(), p.begin(), p.end());
        return px;
    }

    // Runs one frame; true when it went to the GPU.
    bool drawn() {
        harness().run_frames(1);
        return gfx().stats().presented;
    }

    still_painter* painter_ = nullptr;
};

TEST_F(StillFrameTest, AStillRoomSendsNothingUntilSomethingChangesItsPicture) {
    ASSERT_TRUE(drawn());
    EXPECT_FALSE(drawn());
    EXPECT_EQ(gfx().stats().draw_calls, 0);
    EXPECT_FALSE(drawn());
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"an animation step", [&] { painter_->at += 1; }},
        {"a text change", [&] { painter_->text = "b"; }},
        {"a picture's pixels written", [&] {
             gfx().write_target(painter_->picture, solid(rgba(0, 0, 200)));
         }},
        {"a resize", [&] { gfx().set_window_size(300, 200); }},
        {"an exposure", [&] { gfx().invalidate(); }},
    };
    for (const Change& c : changes) {
        c.make();
        EXPECT_TRUE(drawn()) << c.what;
        EXPECT_GT(gfx().stats().draw_calls, 0) << c.what;
        EXPECT_FALSE(drawn()) << c.what << ": the next frame is still again";
    }
}

TEST_F(StillFrameTest, AFrameThatDrawsIntoATargetIsAlwaysSent) {
    painter_->scratch = gfx().create_target(8, 8);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(drawn()) << "frame " << i;
}

TEST_F(StillFrameTest, AScreenshotOfAStillFrameIsTheLastPictureExactly) {
    const fs::path dir = make_temp_dir("lt-still");
    ASSERT_TRUE(harness().screenshot(dir / "first.png"));
    EXPECT_FALSE(drawn());
    EXPECT_FALSE(drawn());
    ASSERT_TRUE(harness().screenshot(dir / "still.png"));
    EXPECT_TRUE(gfx().stats().presented) << "a screenshot is read from a frame that was drawn";
    auto bytes = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes(dir / "first.png"), bytes(dir / "still.png"));
    EXPECT_FALSE(drawn()) << "the frame after the screenshot repeats it";
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace lt::test
