// Pictures of the cross-promotion at the three screen shapes, drawn for real offscreen, for a
// person to look at: the full-screen promo over a game with its close button in the corner, and
// the menu's strip of apps slid open.

#include <gtest/gtest.h>

#include <filesystem>

#include "services/ads/show_inter.h"
#include "services/promo/inter_promo_control.h"
#include "services/promo/spromo_btn.h"
#include "services/promo/spromo_gamepad_btn.h"
#include "tests/harness/shots.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {
namespace {

class PromoPictures : public testing::TestWithParam<ScreenShape> {
protected:
    static HarnessOptions offscreen(const std::string& room) {
        HarnessOptions o;
        o.video = VideoMode::Offscreen;
        o.width = GetParam().width;
        o.height = GetParam().height;
        o.os = Os::Android;
        o.goto_room = room;
        return o;
    }
    std::filesystem::path shot(const std::string& what) const {
        return shots_dir("LT_PROMO_SHOTS") / (what + "_" + GetParam().name + ".png");
    }
};

TEST_P(PromoPictures, TheFullScreenPromoOverAGame) {
    Harness h(offscreen("rm_game_bath"));
    ASSERT_TRUE(run_until_settled(h, "rm_game_bath", 900));
    ASSERT_TRUE(show_inter(true));
    auto* promo = h.find<InterPromo_control>();
    ASSERT_TRUE(h.run_until([&] { return promo->shower; }, 40, "the promo"));
    h.run_frames(2);
    EXPECT_TRUE(h.screenshot(shot("promo_full")));
}

TEST_P(PromoPictures, TheMenusStripSlidOpen) {
    Harness h(offscreen(""));
    ASSERT_TRUE(run_until_settled(h, "rm_menu", 900));
    ASSERT_TRUE(h.run_until([&] { return h.count("spromo_gamepad_btn") == 1; }, 120, "the strip"));
    auto* pad = h.find<spromo_gamepad_btn>();
    h.tap(pad->x, pad->y);
    ASSERT_TRUE(h.run_until([&] { return h.find<spromo_btn>()->mt_enable; }, 200, "open"));
    h.run_frames(2);
    EXPECT_TRUE(h.screenshot(shot("promo_strip")));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PromoPictures,
                         testing::ValuesIn(screen_shapes), screen_shape_name);

}  // namespace
}  // namespace lt::test
