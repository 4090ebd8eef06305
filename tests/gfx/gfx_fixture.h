#pragma once
// Shared by the drawing tests: an engine with no rooms (offscreen or headless), small pictures made
// in code, pixel checks with a tolerance, and a copy of each scene as a PNG in $LT_GFX_SHOTS (when
// set) to look at.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/gfx.h"
#include "platform/gfx/png.h"
#include "tests/harness/harness.h"

namespace lt::test {

using Pixel = std::array<int, 4>;

inline Pixel rgba(int r, int g, int b, int a = 255) {
    return {r, g, b, a};
}

class GfxTest : public ::testing::Test {
protected:
    explicit GfxTest(VideoMode video = VideoMode::Offscreen) : video_(video) {}

    void SetUp() override {
        HarnessOptions o;
        o.video = video_;
        o.width = 320;
        o.height = 180;
        o.start = false;
        o.register_types = [](Engine&) {};
        harness_ = std::make_unique<Harness>(o);
    }
    void TearDown() override { harness_.reset(); }

    Engine& engine() { return harness_->engine(); }
    Gfx& gfx() { return harness_->engine().gfx(); }
    Harness& harness() { return *harness_; }

    // A sprite from a function of its pixel position giving RGBA.
    SpriteId make_sprite(int w, int h, const std::function<Pixel(int, int)>& paint,
                         int frames = 1) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Pixel p = paint(x, y);
                for (int c = 0; c < 4; ++c)
                    px[(static_cast<std::size_t>(y) * w + x) * 4 + c] =
                        static_cast<std::uint8_t>(p[c]);
            }
        return gfx().sprites().add_pixels("test", w, h, px, frames);
    }

    // A target cleared to a colour, set as the drawing target.
    TargetId begin_scene(int w, int h, int color = c_black, double alpha = 1) {
        TargetId t = gfx().create_target(w, h);
        gfx().set_target(t);
        gfx().clear(color, alpha);
        return t;
    }

    // Ends drawing into the target and keeps its picture for the pixel checks (and the shots).
    void end_scene(TargetId t, const std::string& name) {
        gfx().reset_target();
        width_ = gfx().target_width(t);
        pixels_ = gfx().read_target(t);
        if (const char* dir = std::getenv("LT_GFX_SHOTS"))
            write_png(std::string(dir) + "/" + name + ".png", width_, gfx().target_height(t),
                      pixels_.data());
    }

    Pixel at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }

    static std::string show(const Pixel& p) {
        return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " +
               std::to_string(p[2]) + ", " + std::to_string(p[3]) + ")";
    }

    // The pixel at (x, y) is within `tolerance` of `want` in every channel.
    ::testing::AssertionResult near(int x, int y, const Pixel& want, int tolerance = 3) const {
        const Pixel got = at(x, y);
        for (int c = 0; c < 4; ++c)
            if (std::abs(got[c] - want[c]) > tolerance)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << show(got) << ", want "
                       << show(want) << " within " << tolerance;
        return ::testing::AssertionSuccess();
    }

    std::vector<std::uint8_t> pixels_;
    int width_ = 0;

private:
    VideoMode video_;
    std::unique_ptr<Harness> harness_;
};

}  // namespace lt::test
