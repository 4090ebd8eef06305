// The colouring screen around the picture, headless: the introduction of a fresh picture, the
// palette, Play from nine tenths on, the clean button's taps and hold (undo in reverse order of
// colouring, down to an empty picture without preview), Next's choice and the back button.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "curriculum/ui/help_hand.h"
#include "infinite_games/coloring/coloring_buttons.h"
#include "infinite_games/coloring/g15_control.h"
#include "shell/sound/fsnd.h"
#include "tests/infinite_games/coloring_fixtures.h"

namespace lt::test {
namespace {

// Drives the buttons around the picture with real taps, holds and waits, then reads the result
// from the picture object, the button flags and the save files. A test enters a picture, with a
// map of already coloured regions where it needs a certain progress, and lets frames run so that
// the buttons can follow the picture's state. The picture is looked up again after steps that may
// change it, and previews on disk stand for pictures already coloured.
bool voice_playing(Harness& h, const std::string& line) {
    for (const fsnd* f : h.all<fsnd>())
        if (f->name == line) return true;
    return false;
}

TEST(ColoringScreen, AFreshPictureIntroducesThePaletteFirst) {
    for (const int sound : {1, 0}) {
        SCOPED_TRACE(sound ? "voice on" : "voice off");
        Harness h(coloring_options());
        ASSERT_TRUE(run_until_settled(h, "rm_menu", 900));
        // Set before the picture is entered, so the whole introduction runs under this setting.
        g().sound = sound;
        g15_coloring* p = enter_picture(h, "ox");
        EXPECT_FALSE(p->mt_enable) << "the picture waits for the introduction";
        // An alarm at -1 is not running: the region hint may not start counting during the
        // introduction.
        EXPECT_EQ(p->alarm(1), -1);
        // Expected in both runs: the first line plays even with the sound setting at 0, while the
        // second, checked below, depends on it.
        EXPECT_TRUE(voice_playing(h, "g_coloring_1"));
        ASSERT_TRUE(h.run_until([&] { return h.find<help_hand>() != nullptr; }, seconds(6),
                                "the hand over the palette"));
        const help_hand* hand = h.find<help_hand>();
        bool on_palette = false;
        // Being within 5 room units of any one palette centre is enough; the test does not fix
        // which colour the hand points at.
        for (const auto& c : coloring_palette_centres)
            on_palette = on_palette || std::hypot(c[0] - hand->x, c[1] - hand->y) < 5;
        EXPECT_TRUE(on_palette);
        EXPECT_EQ(voice_playing(h, "g_coloring_2"), sound == 1);
        EXPECT_FALSE(picture_of(h)->mt_enable);
        ASSERT_TRUE(h.run_until([&] { return picture_of(h)->mt_enable; }, seconds(6),
                                "the end of the introduction"));
        h.run_frames(2);
        EXPECT_TRUE(picture_of(h)->help_show) << "the region hint follows at once";
    }
    // A picture with a coloured region has none.
    Harness h(coloring_options());
    // One coloured region is enough to skip the introduction, so touches and the hint timer are on
    // from the start.
    g15_coloring* p = enter_picture(h, "ox", {{3, coloring_palette[0]}});
    EXPECT_TRUE(p->mt_enable);
    EXPECT_FALSE(voice_playing(h, "g_coloring_1"));
    EXPECT_GT(p->alarm(1), seconds(7)) << "the hint timer runs";
}

TEST(ColoringScreen, APaletteButtonSelectsItsColourOnce) {
    Harness h(coloring_options());
    g15_coloring* p = enter_picture(h, "lamb", {{1, 255}});
    const int start = p->current_color;
    EXPECT_NE(start, coloring_palette[2]) << "never the third colour at first";
    // Adding the flags as 0 or 1 counts the selected buttons, so none or two would both fail.
    int selected = 0;
    for (const g15_color_btn* b : h.all<g15_color_btn>()) selected += b->selected;
    EXPECT_EQ(selected, 1);
    // The target must differ from the starting colour, or the first press would change nothing:
    // button 7, or 8 when 7 is already in use.
    const int target = start == coloring_palette[7] ? 8 : 7;
    // The second round presses the button that is already selected, which must stay selected and
    // not switch off.
    for (int twice = 0; twice < 2; ++twice) {
        pick_colour(h, target);
        EXPECT_EQ(picture_of(h)->current_color, coloring_palette[static_cast<std::size_t>(target)]);
        for (const g15_color_btn* b : h.all<g15_color_btn>())
            EXPECT_EQ(b->selected, b->ind == target) << b->ind;
    }
}

TEST(ColoringScreen, PlayIsActiveFromNineTenthsOfTheRegions) {
    Harness h(coloring_options());
    // The balloon has 17 regions: 15 give a shown 0.834, 16 give 0.887.
    for (const auto& [coloured, active] : {std::pair{15, false}, std::pair{16, true}}) {
        std::map<int, int> colours;
        // One colour serves for every region, since progress counts coloured regions and not
        // different colours.
        for (int r = 0; r < coloured; ++r) colours[r] = coloring_palette[0];
        g15_coloring* p = enter_picture(h, "balloon", colours);
        // The two counts only fit 17 regions: 15/17 is about 0.882 and 16/17 about 0.941, one on
        // each side of nine tenths. Another region count would make them meaningless, so the test
        // stops here.
        ASSERT_EQ(p->slots_cnt, 17);
        h.run_frames(2);
        EXPECT_EQ(h.find<g15_play_btn>()->active, active) << coloured;
        EXPECT_TRUE(h.find<g15_clean_btn>()->active);
    }
}

TEST(ColoringScreen, CleanUndoesInReverseOrderOnceATapAndOnEveryFourthStepHeld) {
    Harness h(coloring_options());
    std::map<int, int> colours;
    // Region r takes palette entry r, so the palette needs at least 11 entries.
    for (int r = 1; r <= 10; ++r) colours[r] = coloring_palette[static_cast<std::size_t>(r)];
    g15_coloring* p = enter_picture(h, "piggy_dog", colours);
    ASSERT_EQ(p->slots_tap_cnt, 10);
    auto* clean = h.find<g15_clean_btn>();
    h.tap(clean->x, clean->y);
    h.run_frames(1);
    EXPECT_EQ(picture_of(h)->slots_tap_cnt, 9);
    EXPECT_EQ(picture_of(h)->colors[10], c_white) << "the highest region number first";
    // Held for 30 steps: steps 16, 20, 24 and 28, and once more at the release.
    h.touch_down(0, clean->x, clean->y);
    h.run_frames(30);
    // The tap left 9 and the four held steps take 4 more, which gives 5; the release then brings
    // it to 4.
    EXPECT_EQ(picture_of(h)->slots_tap_cnt, 5);
    h.touch_up(0);
    h.run_frames(1);
    EXPECT_EQ(picture_of(h)->slots_tap_cnt, 4);
    // A finger that slides away before it lifts takes nothing back.
    h.touch_down(0, clean->x, clean->y);
    // One frame is far short of step 16, so the hold itself takes nothing back and only the
    // release is tested.
    h.run_frames(1);
    h.touch_move(0, clean->x + 60, clean->y - 10);
    h.run_frames(1);
    h.touch_up(0);
    h.run_frames(1);
    EXPECT_EQ(picture_of(h)->slots_tap_cnt, 4);
    // Regions 10 down to 5 are gone, six undos in all, and the rest keep their order.
    EXPECT_EQ(picture_of(h)->tap_history, (std::vector<int>{1, 2, 3, 4}));
}

TEST(ColoringScreen, TheLastUndoLeavesAnEmptyMapAndNoPreview) {
    Harness h(coloring_options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu", 900));
    // An ofstream does not create directories; without this the preview would silently not be
    // written.
    std::filesystem::create_directories(h.save_dir() / "saves");
    std::ofstream(h.save_dir() / preview_file("beach")) << "a preview";
    g15_coloring* p = enter_picture(h, "beach", {{3, 255}, {7, 65280}, {12, 16711680}});
    // The history of a loaded map follows the region numbers as numbers. Sorted as text, "12"
    // would come before "3" and the undo order below would be wrong.
    EXPECT_EQ(p->tap_history, (std::vector<int>{3, 7, 12}));
    auto* clean = h.find<g15_clean_btn>();
    for (const int gone : {12, 7, 3}) {
        // Checked before each tap, so the preview has to survive the first two undos and may go
        // only with the last region.
        EXPECT_TRUE(preview_exists("beach"));
        h.tap(clean->x, clean->y);
        h.run_frames(1);
        EXPECT_EQ(picture_of(h)->colors[static_cast<std::size_t>(gone)], c_white) << gone;
    }
    EXPECT_FALSE(preview_exists("beach"));
    // The map has to stay readable with no entries in it.
    EXPECT_TRUE(read_map(h.save_dir(), colour_map_file("beach")).empty());
    EXPECT_FALSE(h.find<g15_clean_btn>()->active);
}

TEST(ColoringScreen, NextTakesTheFirstUncolouredPictureElseTheOneAfter) {
    Harness h(coloring_options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu", 900));
    const std::vector<std::string>& all = g().coloring_lst;
    std::filesystem::create_directories(h.save_dir() / "saves");
    // With a preview for every picture none counts as uncoloured, so the next three checks see
    // only the step to the following picture.
    for (const std::string& p : all) std::ofstream(h.save_dir() / preview_file(p)) << "x";
    EXPECT_EQ(next_coloring(all, "space"), "balloon");
    EXPECT_EQ(next_coloring(all, "beach"), "ox");
    EXPECT_EQ(next_coloring(all, "unknown"), "beach");
    // Now "ox" is the only uncoloured picture. It is chosen from "seal", and even when it is the
    // current picture itself.
    std::filesystem::remove(h.save_dir() / preview_file("ox"));
    EXPECT_EQ(next_coloring(all, "seal"), "ox");
    EXPECT_EQ(next_coloring(all, "ox"), "ox");
    // The button itself, once the finished picture has played: "ox" comes next, with no
    // introduction this time.
    std::map<int, int> colours;
    for (int r = 0; r < 17; ++r) colours[r] = coloring_palette[1];
    enter_picture(h, "seal", colours);
    auto* play = h.find<g15_play_btn>();
    h.tap(play->x, play->y);
    // Next becomes active only after the finished picture has played, so a tap straight after Play
    // would be lost.
    ASSERT_TRUE(
        h.run_until([&] { return h.find<g15_next_btn>()->active; }, seconds(4), "the Next button"));
    auto* next = h.find<g15_next_btn>();
    h.tap(next->x, next->y);
    ASSERT_TRUE(run_past_ads(
        h,
        [&] {
            const g15_coloring* p = picture_of(h);
            // The room name is the same before and after Next, so the picture's own name shows
            // that the change happened. The null check covers frames in which no picture exists.
            return h.room() == "rm_game_coloring" && p && p->numb == "ox" &&
                   h.count("inter_setup") == 0;
        },
        seconds(8), "the next picture"));
    EXPECT_EQ(g().cur_coloring, "ox");
    EXPECT_EQ(h.find<g15_control>()->iteration, 1);
    // A fresh "ox" entered from elsewhere would wait for its introduction, as the first test
    // shows; here it takes touches at once.
    EXPECT_TRUE(picture_of(h)->mt_enable) << "no introduction after Next";
}

TEST(ColoringScreen, TheBackButtonAndTheBackKeyLeaveForTheGallery) {
    Harness h(coloring_options());
    enter_picture(h, "space");
    const auto* back = h.find<coloring_btn_back>();
    // The general home button must not appear beside this screen's own back button.
    EXPECT_EQ(h.count("btnHome"), 0);
    h.tap(back->x, back->y);
    ASSERT_TRUE(run_until_settled(h, "rm_game_coloring_gallery"));
    // Entered a second time so that the key is tried from the same state as the button.
    enter_picture(h, "space");
    h.back();
    ASSERT_TRUE(run_until_settled(h, "rm_game_coloring_gallery"));
    EXPECT_TRUE(h.error_lines().empty());
}

}  // namespace
}  // namespace lt::test
