// The colouring picture drawn for real on offscreen targets: every picture's hit pass holds only
// exact region colours and every region can be tapped; a whole picture coloured by taps, undone,
// left and found again (in the gallery's preview and after a relaunch); the hint's hand inside
// its region; and pictures of the screens for a person to look at.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "curriculum/ui/help_hand.h"
#include "infinite_games/coloring/coloring_buttons.h"
#include "infinite_games/coloring/coloring_progress.h"
#include "platform/gfx/png.h"
#include "tests/harness/shots.h"
#include "tests/infinite_games/coloring_fixtures.h"

namespace lt::test {
namespace {

// Drawn for real, in a small window: the picture's own targets keep their size.
HarnessOptions drawn() {
    return coloring_options(VideoMode::Offscreen, 512, 288);
}

TEST(ColoringPicture, EveryPictureHitsExactRegionsThatCanAllBeTapped) {
    Harness h(drawn());
    // A pixel-count file of the wrong size is counted again.
    std::filesystem::create_directories(h.save_dir() / "saves");
    std::ofstream(h.save_dir() / pixel_count_file("ox"), std::ios::binary) << "0123456789";
    for (const std::string& name : g().coloring_lst) {
        SCOPED_TRACE(name);
        g15_coloring* p = enter_picture(h, name);
        ASSERT_NE(p, nullptr);
        EXPECT_GE(p->slots_cnt, 12) << "enough to colour";
        ASSERT_TRUE(p->render_hit());
        Gfx& gfx = h.engine().gfx();
        const int w = gfx.target_width(p->hit_target()), ht = gfx.target_height(p->hit_target());
        EXPECT_EQ(w, tap_target_w);
        EXPECT_EQ(ht, tap_target_h);
        const std::vector<std::uint8_t> px = gfx.read_target(p->hit_target());
        // No smoothed edge: each pixel is a region's exact colour, the black of the outlines,
        // or nothing.
        std::set<int> seen;
        int odd = 0;
        for (std::size_t i = 0; i < px.size(); i += 4) {
            if (const auto r = hit_region(&px[i])) {
                seen.insert(*r);
                continue;
            }
            const bool outline = px[i] == 0 && px[i + 1] == 0 && px[i + 2] == 0 && px[i + 3] == 255;
            const bool empty = px[i + 3] == 0;
            odd += !(outline || empty);
        }
        EXPECT_EQ(odd, 0);
        for (int r = 0; r < region_count; ++r)
            EXPECT_EQ(seen.count(r) == 1, p->slots_active[static_cast<std::size_t>(r)]) << r;
        // The stored counts are those of the whole target.
        RegionCounts whole;
        count_regions(px, w, 0, 0, w, ht, whole);
        const auto stored = load_pixel_counts(name);
        ASSERT_TRUE(stored);
        for (int r = 0; r < region_count; ++r)
            EXPECT_EQ((*stored)[static_cast<std::size_t>(r)],
                      static_cast<std::uint32_t>(whole[static_cast<std::size_t>(r)]));
        const auto taps = region_taps(h, *p);
        EXPECT_EQ(static_cast<int>(taps.size()), p->slots_cnt) << "a child can tap every region";
    }
    EXPECT_TRUE(h.error_lines().size() == 1 && h.logged("oxpix_cnt --- buffer error"))
        << "only the short counts file is an error";
}

TEST(ColoringPicture, AWholePictureByTapsUndoneLeftAndFoundAgain) {
    Harness h(drawn());
    open_gallery(h);
    open_picture(h, "balloon");
    g15_coloring* p = picture_of(h);
    const auto taps = region_taps(h, *p);
    ASSERT_EQ(static_cast<int>(taps.size()), p->slots_cnt);
    std::map<int, int> expected;
    int k = 0;
    for (const auto& [region, point] : taps) {
        const int colour_index = (k++ * 5) % 12;
        pick_colour(h, colour_index);
        h.tap(point[0], point[1]);
        h.run_frames(3);
        expected[region] = coloring_palette[static_cast<std::size_t>(colour_index)];
        p = picture_of(h);
        ASSERT_EQ(p->colors[static_cast<std::size_t>(region)], expected[region]) << region;
    }
    EXPECT_EQ(p->slots_tap_cnt, p->slots_cnt);
    EXPECT_DOUBLE_EQ(p->progress(), 1);
    EXPECT_EQ(picture_progress("balloon"), coloring_ready);
    // The finished picture plays by itself, and then offers Next.
    ASSERT_TRUE(h.run_until([&] { return picture_of(h)->live; }, seconds(3), "the auto-play"));
    ASSERT_TRUE(h.run_until([&] { return h.find<g15_next_btn>()->visible; }, seconds(3),
                            "the Next button"));
    // Play stops it; clean takes back the last region, which fades out.
    auto* play = h.find<g15_play_btn>();
    h.tap(play->x, play->y);
    h.run_frames(2);
    EXPECT_FALSE(picture_of(h)->live);
    const int last = picture_of(h)->tap_history.back();
    auto* clean = h.find<g15_clean_btn>();
    ASSERT_TRUE(clean->active);
    h.tap(clean->x, clean->y);
    h.run_frames(20);
    p = picture_of(h);
    expected.erase(last);
    EXPECT_EQ(p->colors[static_cast<std::size_t>(last)], c_white);
    EXPECT_EQ(p->col_mix[static_cast<std::size_t>(last)], 0);
    EXPECT_FALSE(h.find<g15_next_btn>()->visible);
    // Back to the gallery: the preview is the child's own.
    auto* back = h.find<coloring_btn_back>();
    h.tap(back->x, back->y);
    ASSERT_TRUE(run_until_settled(h, "rm_game_coloring_gallery"));
    const coloring_gallery_btn* shown = gallery_button(h, "balloon");
    const Sprite* preview = h.engine().gfx().sprites().get(shown->sprite());
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(preview->name.find("saves/save_spr_preview_balloon.png"), std::string::npos);
    EXPECT_EQ(preview->width, preview_width);
    Image saved;
    ASSERT_TRUE(read_png(h.save_dir() / preview_file("balloon"), saved, nullptr));
    // The sky (region 0) shows its colour in the preview's top-left corner.
    const int sky = expected.at(0);
    const std::uint8_t* corner = &saved.rgba[(10 * static_cast<std::size_t>(saved.width) + 10) * 4];
    EXPECT_NEAR(corner[0], color_red(sky), 40);
    EXPECT_NEAR(corner[1], color_green(sky), 40);
    EXPECT_NEAR(corner[2], color_blue(sky), 40);
    // And back into the picture, then after a relaunch: the colours and the progress are kept.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run ? "after a relaunch" : "coming back");
        if (run) {
            h.restart();
            open_gallery(h);
        }
        open_picture(h, "balloon");
        p = picture_of(h);
        for (int r = 0; r < region_count; ++r) {
            const auto it = expected.find(r);
            EXPECT_EQ(p->colors[static_cast<std::size_t>(r)],
                      it == expected.end() ? c_white : it->second)
                << r;
        }
        EXPECT_EQ(p->slots_tap_cnt, p->slots_cnt - 1);
        EXPECT_EQ(picture_progress("balloon"), coloring_ready);
        EXPECT_EQ(coloring_progress().number("started_colorings"), 1);
        EXPECT_EQ(coloring_progress().number("finished_colorings"), 1);
        h.back();
        ASSERT_TRUE(run_until_settled(h, "rm_game_coloring_gallery"));
    }
    EXPECT_TRUE(h.error_lines().empty()) << h.error_lines().front();
}

TEST(ColoringPicture, TheHintFlashesTheFirstUncolouredRegionAndTapsInsideIt) {
    // The seal's first region is a tall one; the beach's, its sea, is wide and flat, and the beach
    // stands a little off the others' place.
    for (const char* picture : {"seal", "beach"}) {
        SCOPED_TRACE(picture);
        Harness h(drawn());
        write_colour_map(h.save_dir(), picture, {{2, coloring_palette[3]}});
        g15_coloring* p = enter_picture(h, picture);
        ASSERT_NE(p, nullptr);
        // The hint timer runs out (8 s after the build; its length is the screen tests'); region
        // 0 is never hinted and region 2 is coloured.
        p->set_alarm(1, 1);
        ASSERT_TRUE(h.run_until([&] { return picture_of(h)->help_show; }, 3, "a hint"));
        p = picture_of(h);
        EXPECT_EQ(p->help_targ, 1);
        const auto* hand = h.find<help_hand>();
        ASSERT_NE(hand, nullptr);
        ASSERT_TRUE(p->render_hit());
        const auto px = h.engine().gfx().read_target(p->hit_target());
        const std::size_t at = (static_cast<std::size_t>(hand->y) * tap_target_w +
                                static_cast<std::size_t>(hand->x)) *
                               4;
        EXPECT_EQ(hit_region(&px[at]), 1) << "the hand taps inside the hinted region";
        h.run_frames(30);
        EXPECT_LT(picture_of(h)->col_tar[3], 1) << "the region flashes grey";
        h.run_frames(40);
        p = picture_of(h);
        EXPECT_FALSE(p->help_show);
        EXPECT_EQ(p->col_mix[1], 0);
        EXPECT_GT(p->alarm(1), seconds(7)) << "the next hint in 8 s";
    }
}

class ColoringScreens : public testing::TestWithParam<ScreenShape> {};

TEST_P(ColoringScreens, TheGalleryAndAHalfColouredPicture) {
    const std::string size = GetParam().name;
    const std::filesystem::path shots = shots_dir("LT_COLORING_SHOTS");
    Harness h(coloring_options(VideoMode::Offscreen, GetParam().width, GetParam().height));
    // Every other region coloured by an earlier visit; one more by a tap now, which saves the
    // preview the gallery shows.
    std::map<int, int> colours;
    for (int r = 0; r < 20; r += 2) colours[r] = coloring_palette[static_cast<std::size_t>(r % 12)];
    write_colour_map(h.save_dir(), "lemurs_and_crab", colours);
    open_gallery(h);
    open_picture(h, "lemurs_and_crab");
    const auto taps = region_taps(h, *picture_of(h));
    pick_colour(h, 4);
    h.tap(taps.at(7)[0], taps.at(7)[1]);
    h.run_frames(20);
    EXPECT_TRUE(h.screenshot(shots / ("coloring_half_" + size + ".png")));
    h.back();
    ASSERT_TRUE(run_until_settled(h, "rm_game_coloring_gallery"));
    h.run_frames(5);
    EXPECT_TRUE(h.screenshot(shots / ("coloring_gallery_" + size + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColoringScreens, testing::ValuesIn(screen_shapes),
                         screen_shape_name);

}  // namespace
}  // namespace lt::test
