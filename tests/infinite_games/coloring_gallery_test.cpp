// The colouring gallery, headless: two pages of previews with arrows that fade at the ends and
// a sliding page, the page of the last picture on coming back, the child's own previews (a
// damaged one replaced by the stock one) and a tap that opens a picture.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/gfx/png.h"
#include "platform/input/input.h"
#include "tests/infinite_games/coloring_fixtures.h"

namespace lt::test {
namespace {

coloring_gallery_nav_btn* arrow(Harness& h, int value) {
    for (coloring_gallery_nav_btn* a : h.all<coloring_gallery_nav_btn>())
        if (a->value == value) return a;
    return nullptr;
}

double page(Harness& h) {
    return h.find<coloring_gallery_control>()->pos;
}

TEST(ColoringGallery, TwoPagesSlideBetweenTheArrows) {
    Harness h(coloring_options());
    open_gallery(h);
    EXPECT_EQ(h.find<coloring_gallery_control>()->pages_count, 2);
    EXPECT_EQ(page(h), 0) << "the first visit shows the first page";
    h.run_frames(12);
    coloring_gallery_nav_btn* left = arrow(h, -1);
    EXPECT_TRUE(left->fade);
    EXPECT_EQ(left->image_alpha, 0);
    h.tap(left->x, left->y);
    h.run_frames(20);
    EXPECT_EQ(page(h), 0) << "a faded arrow takes no press";
    for (const char* hidden : {"seal", "space"}) EXPECT_FALSE(gallery_button(h, hidden)->visible);
    // The right arrow slides one page in 15 steps, eased, with the pictures out of reach.
    coloring_gallery_nav_btn* right = arrow(h, 1);
    h.touch_down(0, right->x, right->y);
    h.run_frames(1);
    h.touch_up(0);
    std::vector<double> poses;
    for (int i = 0; i < 14; ++i) {
        poses.push_back(page(h));
        EXPECT_FALSE(gallery_button(h, "ox")->mt_enable) << i;
        h.run_frames(1);
    }
    EXPECT_TRUE(std::is_sorted(poses.begin(), poses.end()));
    EXPECT_GT(poses.front(), 0);
    EXPECT_LT(poses.back(), 1);
    EXPECT_EQ(page(h), 1) << "in 15 steps";
    EXPECT_TRUE(gallery_button(h, "ox")->mt_enable);
    // Page 1 holds the seventh and eighth pictures in the first two cells of the top row.
    EXPECT_NEAR(gallery_button(h, "seal")->x, 237.33, 0.01);
    EXPECT_NEAR(gallery_button(h, "space")->x, 512, 0.01);
    EXPECT_NEAR(gallery_button(h, "seal")->y, 208.75, 0.01);
    EXPECT_TRUE(gallery_button(h, "space")->visible);
    EXPECT_FALSE(gallery_button(h, "balloon")->visible);
    EXPECT_TRUE(arrow(h, 1)->fade);
    EXPECT_FALSE(arrow(h, -1)->fade);
    // The arrow keys press the arrows; past the last page nothing moves.
    h.key(keys::right);
    h.run_frames(20);
    EXPECT_EQ(page(h), 1);
    h.key(keys::left);
    h.run_frames(20);
    EXPECT_EQ(page(h), 0);
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(ColoringGallery, ComingBackShowsThePageOfTheLastPicture) {
    Harness h(coloring_options());
    open_gallery(h);
    for (const auto& [picture, expected] :
         {std::pair{"seal", 1.0}, std::pair{"ox", 0.0}, std::pair{"space", 1.0}}) {
        open_picture(h, picture);
        EXPECT_EQ(g().cur_coloring, picture);
        h.back();
        ASSERT_TRUE(run_until_settled(h, "rm_game_coloring_gallery"));
        EXPECT_EQ(page(h), expected) << picture;
    }
}

TEST(ColoringGallery, ColouredPicturesShowTheirOwnPreview) {
    Harness h(coloring_options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu", 900));
    const auto dir = h.save_dir();
    std::vector<std::uint8_t> red(static_cast<std::size_t>(preview_width) * preview_height * 4);
    for (std::size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    ASSERT_TRUE(write_png(dir / preview_file("ox"), preview_width, preview_height, red.data()));
    std::ofstream(dir / preview_file("lamb")) << "not a picture";
    open_gallery(h);
    auto file_of = [&](const std::string& picture) {
        const Sprite* s = h.engine().gfx().sprites().get(gallery_button(h, picture)->sprite());
        return s ? s->name : std::string();
    };
    EXPECT_NE(file_of("ox").find(preview_file("ox")), std::string::npos);
    EXPECT_NE(file_of("lamb").find("previews/spr_preview_lamb.png"), std::string::npos);
    EXPECT_NE(file_of("beach").find("previews/spr_preview_beach.png"), std::string::npos);
    ASSERT_EQ(h.error_lines().size(), 1u);
    EXPECT_TRUE(h.logged("the preview of lamb cannot be read"));
    // The frame stands a little wider than the preview.
    const coloring_gallery_btn* ox = gallery_button(h, "ox");
    const Sprite* frame = h.engine().gfx().sprites().get(ox->spr);
    ASSERT_NE(frame, nullptr);
    EXPECT_NEAR(preview_width * ox->image_xscale, 0.9 * frame->width, 0.01);
    EXPECT_GT(frame->width * ox->spr_disp.xscale * ox->image_xscale,
              preview_width * ox->image_xscale);
}

}  // namespace
}  // namespace lt::test
