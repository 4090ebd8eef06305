// The pop-it layout editor as a developer uses it: opened with Ctrl as a board starts, domes
// dragged, tapped, linked, deleted and added, another letter asked for, the layout written into
// the project's file and then played as a child plays it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devtools/desktop/text_prompt.h"
#include "devtools/popit_editor/popit_debug_bubble.h"
#include "devtools/popit_editor/popit_debug_control.h"
#include "infinite_games/popit/popit_bubbles_info.h"
#include "infinite_games/popit/popit_layout_reader.h"
#include "infinite_games/popit/popit_layout_writer.h"
#include "platform/input/input.h"
#include "shell/rooms/room_change.h"
#include "tests/devtools/devtools_fixtures.h"
#include "tests/infinite_games/popit_fixtures.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

popit_debug_control* editor() {
    return engine().world().first<popit_debug_control>();
}

popit_debug_bubble* dome(int part, int ind) {
    for (popit_debug_bubble* d : popit_debug_part(part))
        if (d->ind == ind) return d;
    return nullptr;
}

void enter_popit_editor(Harness& h) {
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    room_goto_ext("rm_game_popit");
    ASSERT_TRUE(run_until_settled(h, "rm_game_popit", 120));
}

// The pop-it room entered from the menu with Ctrl held: the editor stands in the controller's
// place. The project folder holds a copy of the layout file.
fs::path open_editor(Harness& h) {
    const fs::path project = make_temp_dir("lt_popit_editor");
    fs::create_directories(project / "infinite_games/popit");
    fs::copy_file(fs::path(LT_SOURCE_DIR) / popit_layouts_asset, project / popit_layouts_asset);
    g().project_directory = project;
    h.key_down(keys::ctrl_left);
    enter_popit_editor(h);
    h.key_up(keys::ctrl_left);
    h.run_frames(1);
    return project;
}

void tap(Harness& h, double x, double y, bool ctrl = false) {
    if (ctrl) h.key_down(keys::ctrl_left);
    h.tap(x, y);
    if (ctrl) h.key_up(keys::ctrl_left);
    h.run_frames(1);
}

TEST(PopitEditor, CtrlAtABoardStartPutsTheEditorInTheControllersPlace) {
    Harness h;
    open_editor(h);
    EXPECT_EQ(h.count("popit_control"), 0);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(h.count("popit_bubble"), 0);
    EXPECT_EQ(editor()->current_letter, "a");
    // "a": ten domes in one part, with their links.
    EXPECT_EQ(h.count("popit_debug_bubble"), 10);
    const PopitLetterLayout& a = *popit_get_bubbles_info("a");
    EXPECT_EQ(editor()->layout(), a) << "loading and writing back changes nothing";
}

TEST(PopitEditor, ATapSelectsALongPressOnlyMovesAndCtrlTapsLinkAndUnlink) {
    Harness h;
    open_editor(h);
    popit_debug_bubble* d0 = dome(0, 0);
    popit_debug_bubble* d1 = dome(0, 1);
    ASSERT_TRUE(d0 && d1);
    tap(h, d0->x, d0->y);
    EXPECT_TRUE(d0->chosed);
    EXPECT_EQ(d0->image_blend, make_color_rgb(255, 0, 0));

    // Ctrl taps on another dome link it to the selected one, and unlink it again.
    const bool linked =
        std::find(d1->my_nodes.begin(), d1->my_nodes.end(), 0) != d1->my_nodes.end();
    tap(h, d1->x, d1->y, true);
    const bool now = std::find(d1->my_nodes.begin(), d1->my_nodes.end(), 0) != d1->my_nodes.end();
    EXPECT_NE(now, linked);
    EXPECT_EQ(std::find(d0->my_nodes.begin(), d0->my_nodes.end(), 1) != d0->my_nodes.end(), now)
        << "both sides";
    EXPECT_TRUE(d0->chosed) << "a Ctrl tap keeps the selection";
    tap(h, d1->x, d1->y, true);
    EXPECT_EQ(std::find(d1->my_nodes.begin(), d1->my_nodes.end(), 0) != d1->my_nodes.end(), linked);

    // A press held for 300 ms or more moves the dome and does not select it.
    const double x0 = d1->x;
    h.touch_down(0, d1->x, d1->y);
    for (int i = 1; i <= 20; ++i) {
        h.touch_move(0, x0 + i, d1->y);
        h.run_frames(1);
    }
    h.touch_up(0);
    h.run_frames(1);
    EXPECT_NEAR(d1->x, x0 + 20, 1);
    EXPECT_FALSE(d1->chosed);
    EXPECT_TRUE(d0->chosed);
    // Selecting another dome deselects the first; Esc deselects every dome.
    tap(h, d1->x, d1->y);
    EXPECT_TRUE(d1->chosed);
    EXPECT_FALSE(d0->chosed);
    h.back();
    h.run_frames(1);
    EXPECT_FALSE(d1->chosed);
    EXPECT_EQ(h.room(), "rm_game_popit") << "Esc stays in the editor";
}

TEST(PopitEditor, DeletingADomeRenumbersItsPartAndKeepsEveryOtherLink) {
    Harness h;
    open_editor(h);
    for (popit_debug_bubble* d : h.all<popit_debug_bubble>()) d->destroy();
    h.run_frames(1);
    // Part 0: domes 0 to 5 with links 4-5, 2-3 and 1-3; part 1: domes 0 to 3, 3 linked to 2.
    for (int i = 0; i < 6; ++i) {
        auto* d = h.world().create<popit_debug_bubble>(300 + 60 * i, 200, -1);
        d->ind = i;
    }
    for (int i = 0; i < 4; ++i) {
        auto* d = h.world().create<popit_debug_bubble>(300 + 60 * i, 400, -1);
        d->my_part = 1;
        d->ind = i;
    }
    dome(0, 4)->my_nodes = {5};
    dome(0, 5)->my_nodes = {4};
    dome(0, 2)->my_nodes = {3};
    dome(0, 1)->my_nodes = {3};
    dome(0, 3)->my_nodes = {2, 1};
    dome(1, 3)->my_nodes = {2};
    dome(1, 2)->my_nodes = {3};
    dome(0, 3)->set_chosen(true);
    h.key(keys::keypad_minus);
    h.run_frames(1);
    const PopitLetterLayout l = editor()->layout();
    ASSERT_EQ(l.size(), 2u);
    ASSERT_EQ(l[0].size(), 5u);
    EXPECT_EQ(l[0][3].nodes, std::vector<int>{4}) << "the old 4-5 link joins 3 and 4";
    EXPECT_EQ(l[0][4].nodes, std::vector<int>{3});
    EXPECT_TRUE(l[0][1].nodes.empty()) << "links to the deleted dome are gone";
    EXPECT_TRUE(l[0][2].nodes.empty());
    EXPECT_EQ(l[0][3].x, 300 + 60 * 4);
    EXPECT_EQ(l[1][3].nodes, std::vector<int>{2}) << "the other part keeps its indices";
}

TEST(PopitEditor, TheWrittenLayoutIsInTheProjectFileAndPlaysOnTheNextBoard) {
    Harness h;
    const fs::path project = open_editor(h);
    // Another letter: the prompt asks, "b" is typed over the default "a".
    h.key(keys::down);
    h.run_frames(1);
    ASSERT_EQ(h.count("dev_text_prompt"), 1);
    EXPECT_EQ(h.find<dev_text_prompt>()->text, "a");
    h.engine().input().set_typed_text("");
    h.engine().input().type_text("b");
    h.run_frames(1);
    h.key(keys::enter);
    h.run_frames(2);
    ASSERT_EQ(editor()->current_letter, "b");
    const int domes = h.count("popit_debug_bubble");
    EXPECT_EQ(domes, popit_dome_count(*popit_get_bubbles_info("b")));

    // A dome added in part 1 at the mouse, then the layout written with Home.
    h.touch_move(0, 700, 300);
    h.key(keys::character('2'));
    h.run_frames(1);
    h.key(keys::keypad_plus);
    h.run_frames(1);
    ASSERT_EQ(h.count("popit_debug_bubble"), domes + 1);
    h.key(keys::home);
    h.run_frames(1);
    const PopitLayoutRead file = read_popit_layouts(read_whole(project / popit_layouts_asset));
    ASSERT_TRUE(file.layouts) << file.error;
    const PopitLetterLayout& b = file.layouts->at("b");
    ASSERT_EQ(b.size(), 2u);
    ASSERT_EQ(b[1].size(), 1u);
    EXPECT_NEAR(b[1][0].x, 700, 1);
    EXPECT_EQ(file.layouts->at("a"), *popit_get_bubbles_info("a")) << "other letters unchanged";

    // The child plays the next board of "b": the new dome is there and pops like the others.
    for (popit_debug_bubble* d : h.all<popit_debug_bubble>()) d->destroy();
    editor()->destroy();
    auto* c = h.world().create<popit_control>(0, 0, 0);
    c->bag = {"b"};
    h.world().perform(c, Event::user(0));
    h.run_frames(1);
    ASSERT_EQ(popit(h)->current_letter, "b");
    EXPECT_EQ(popit(h)->bubbles_max, domes + 1);
    tap_every_dome(h);
    EXPECT_TRUE(h.run_until([&] { return popit(h)->board_complete(); }, 60, "the last pop"));
}

TEST(PopitEditor, ALetterTheFileLacksIsAddedAndADamagedFileIsNeverOverwritten) {
    Harness h;
    const fs::path project = open_editor(h);
    PopitLayouts only_b{{"b", *popit_get_bubbles_info("b")}};
    std::string error;
    ASSERT_TRUE(save_popit_layouts(project / popit_layouts_asset, only_b, &error)) << error;
    ASSERT_TRUE(editor()->write_layout());
    auto written = read_popit_layouts(read_whole(project / popit_layouts_asset));
    ASSERT_TRUE(written.layouts);
    EXPECT_EQ(written.layouts->size(), 2u);
    EXPECT_EQ(written.layouts->at("a"), *popit_get_bubbles_info("a"));
    // Written again, the entry is replaced, not doubled.
    ASSERT_TRUE(editor()->write_layout());
    EXPECT_EQ(read_popit_layouts(read_whole(project / popit_layouts_asset)).layouts->size(), 2u);

    std::ofstream(project / popit_layouts_asset, std::ios::trunc) << "{\"format\": 1, \"letters\":";
    EXPECT_FALSE(editor()->write_layout());
    EXPECT_EQ(read_whole(project / popit_layouts_asset), "{\"format\": 1, \"letters\":");
}

}  // namespace
}  // namespace lt::test
