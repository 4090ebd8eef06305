// The path and trigger editor as a developer uses it: control points placed, dragged and nudged,
// walk switches placed and refused, the preview walker, and the part's entries saved into the
// project's stroke table and found again by a fresh run. Also the table source's reader and
// writer, which must give back the project's own file byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devtools/path_editor/editor_tables.h"
#include "devtools/path_editor/path_entity.h"
#include "devtools/path_editor/path_redactor.h"
#include "letter_games/tracing/stroke_lookup.h"
#include "letter_games/tracing/stroke_samples.h"
#include "letter_games/tracing/stroke_table_source.h"
#include "letter_games/tracing/tracing_element.h"
#include "platform/device/desktop_dialogs.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "tests/devtools/devtools_fixtures.h"
#include "tests/harness/harness.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// A project folder holding a copy of the stroke table source.
fs::path copy_project() {
    // Saves made through this folder change only the copy, so the source tree's own table stays as
    // the byte-for-byte test needs it.
    const fs::path project = make_temp_dir("lt_path_editor");
    // copy_file creates no parent directories, so they have to exist first.
    fs::create_directories(project / "letter_games/tracing");
    fs::copy_file(fs::path(LT_SOURCE_DIR) / stroke_table_source, project / stroke_table_source);
    return project;
}

// The game in the menu with the project folder set, then the console's Space into the editor.
std::unique_ptr<Harness> open_editor(const fs::path& project) {
    HarnessOptions o;
    o.goto_room = "rm_menu";
    auto h = std::make_unique<Harness>(o);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void. A failed wait is recorded and the helper still returns, which is why callers check
    // editor() for null before using it.
    EXPECT_TRUE(h->run_until_room("rm_menu"));
    g().project_directory = project;
    h->key(keys::space);
    h->run_frames(1);
    EXPECT_TRUE(h->run_until_room("rm_path_redactor"));
    h->run_frames(2);
    return h;
}

// Null when no editor stands in the world.
path_redactor* editor(Harness& h) {
    return h.find<path_redactor>();
}

void press(Harness& h, int key) {
    h.key(key);
    h.run_frames(1);
}

// Shift gets a frame of its own before the key and is let go only after the key's frame, so the
// key is handled with Shift held and the next plain press is not.
void shift_press(Harness& h, int key) {
    h.key_down(keys::shift_left);
    h.run_frames(1);
    press(h, key);
    h.key_up(keys::shift_left);
    h.run_frames(1);
}

// The pointer is moved to the target before the press, and press and release fall in separate
// frames.
void click(Harness& h, double x, double y) {
    h.touch_move(0, x, y);
    h.touch_down(0, x, y);
    h.run_frames(1);
    h.touch_up(0);
    h.run_frames(1);
}

// Samples are stored relative to the part's space, while control points and the mouse use stage
// coordinates. A sample must go through here before it is clicked or compared with the game's
// samples.
StrokePoint stage(const StrokePoint& sample) {
    return {part_space_x + sample.x, part_space_y + sample.y};
}

TEST(StrokeTableSource, TheProjectFileReadsAndWritesBackByteForByte) {
    const std::string text = read_whole(fs::path(LT_SOURCE_DIR) / stroke_table_source);
    std::string error;
    const auto source = read_stroke_source(text, &error);
    ASSERT_TRUE(source) << error;
    EXPECT_EQ(stroke_source_text(*source), text);
    // What the file holds is what the game was built with.
    const auto compiled = compiled_stroke_rows();
    ASSERT_EQ(source->rows.size(), compiled.size());
    // The sizes are asserted before each level is indexed. walks runs parallel to strokes:
    // walks[s] holds the switches of stroke s. Of the points, only the count and the first x of
    // each stroke are compared.
    for (std::size_t i = 0; i < compiled.size(); ++i) {
        EXPECT_EQ(source->rows[i].letter, compiled[i].letter);
        EXPECT_EQ(source->rows[i].color, compiled[i].color);
        ASSERT_EQ(source->rows[i].strokes.size(), compiled[i].strokes.size());
        for (std::size_t s = 0; s < compiled[i].strokes.size(); ++s) {
            ASSERT_EQ(source->rows[i].strokes[s].size(), compiled[i].strokes[s].size());
            EXPECT_EQ(source->rows[i].strokes[s][0].x, compiled[i].strokes[s][0].x);
            ASSERT_EQ(source->rows[i].walks[s].size(), compiled[i].walks[s].size());
            for (std::size_t w = 0; w < compiled[i].walks[s].size(); ++w)
                EXPECT_EQ(source->rows[i].walks[s][w].animation, compiled[i].walks[s][w].animation);
        }
    }
}

TEST(StrokeTableSource, AFileThatDoesNotReadIsLeftAsItWas) {
    const fs::path project = make_temp_dir("lt_stroke_source");
    fs::create_directories(project / "letter_games/tracing");
    // An unknown name, Q, stands where a switch's walk belongs. The other two inputs have no table
    // at all and a table cut off inside its first row.
    const std::string broken =
        "static const std::vector<LetterStrokes> table = {\n"
        "    {\"a\", red, {{1, 2, -5}}, {{{1, 2}, {3, 4}}}, {{{0, Q}}}},\n"
        "};\n";
    for (const std::string& text :
         {broken, std::string("no table here\n"), std::string("table = {{\"a\", red, {")}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the edit reads it. Opening it also truncates, so each round replaces the previous text.
        std::ofstream(project / stroke_table_source, std::ios::binary) << text;
        std::string error;
        bool edited = false;
        // The callback must not run at all: the read fails before there is a table to hand over,
        // and nothing is written back.
        EXPECT_FALSE(edit_stroke_source(
            project, [&](StrokeSource&) { edited = true; }, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(edited);
        EXPECT_EQ(read_whole(project / stroke_table_source), text);
    }
}

TEST(PathEditor, EditsAStrokeAndItsTriggersSavesThemAndAFreshRunFindsThem) {
    const fs::path project = copy_project();
    const std::string before = read_whole(project / stroke_table_source);
    {
        // This run ends with the enclosing block, before the second one opens, so the later checks
        // see what was saved and not the first editor's state.
        auto h = open_editor(project);
        path_redactor* e = editor(*h);
        ASSERT_NE(e, nullptr);
        ASSERT_GT(e->sprite_names.size(), 26u);
        EXPECT_EQ(e->part_name(), "a_0");
        EXPECT_TRUE(h->logged("START FIND SPRITES FOR PATH REDACTOR"));
        // "a_0" is the first part; its table entry is loaded and sampled every 10 units.
        ASSERT_EQ(e->points.size(), 2u);
        ASSERT_EQ(e->triggers.size(), 1u);
        // The editor's samples are checked against the game's own sampling of the same points, by
        // count and by the last x once moved to stage coordinates.
        const auto game = stroke_samples(e->points, {});
        ASSERT_EQ(e->samples.size(), game.size());
        EXPECT_EQ(stage(e->samples.back()).x, game.back().x);

        // Add a point, then drag it away: the switches stay (a drag never deletes them).
        h->touch_move(0, 500, 500);
        press(*h, keys::character('a'));
        ASSERT_EQ(e->points.size(), 3u);
        // The press lands exactly on the point just added, which is how it gets grabbed. Four
        // moves of 10 then take it from 500 to 540.
        h->touch_down(0, 500, 500);
        h->run_frames(1);
        for (int i = 1; i <= 4; ++i) {
            h->touch_move(0, 500 + 10 * i, 500);
            h->run_frames(1);
        }
        h->touch_up(0);
        h->run_frames(1);
        EXPECT_EQ(e->current_point, 2);
        EXPECT_NEAR(e->points[2].x, 540, 1);
        EXPECT_EQ(e->triggers.size(), 1u);
        // The arrow keys nudge it by one unit.
        press(*h, keys::up);
        press(*h, keys::left);
        // Stage y grows downwards, so up takes 500 to 499, and left takes 540 to 539. Both keys
        // act on the current point, still index 2 after the drag was let go.
        EXPECT_NEAR(e->points[2].y, 499, 1);
        EXPECT_NEAR(e->points[2].x, 539, 1);

        // Trigger mode: choose "action_go" (third block), put it on the last sample, then the
        // first sample's switch is refused while it exists, and replaced after a right press.
        press(*h, keys::character('t'));
        ASSERT_TRUE(e->trigger_mode);
        // Entering trigger mode drops the current point.
        EXPECT_EQ(e->current_point, -1);
        // Blocks are trigger_menu_row apart, so two rows plus 25 below the top falls inside the
        // third one, index 2.
        click(*h, 100, trigger_menu_top + trigger_menu_row * 2 + 25);
        ASSERT_EQ(e->current_action, 2);
        // Taken only now, since the drag and the nudges moved the path's end.
        const StrokePoint last = stage(e->samples.back());
        click(*h, last.x, last.y);
        ASSERT_EQ(e->triggers.size(), 2u);
        // A switch's place is a fraction of the path: 1 is the last sample, 0 the first.
        EXPECT_EQ(e->triggers[1].fraction, 1);
        EXPECT_EQ(e->triggers[1].animation, walk_right);
        const StrokePoint first = stage(e->samples.front());
        click(*h, first.x, first.y);
        // The entry's own switch already holds the first sample, so the click adds nothing and a
        // message is shown instead.
        EXPECT_EQ(e->triggers.size(), 2u);
        const auto& shown = h->engine().service<DesktopDialogs>().messages();
        ASSERT_FALSE(shown.empty());
        // The message says that the existing trigger has to be deleted first.
        EXPECT_EQ(shown.back(), "Сначала нужно удалить существующий триггер");
        // The right press acts where the mouse is, so the pointer goes onto the switch first.
        // Removing the old switch shifts the one at fraction 1 down to index 0, and the new one is
        // appended as index 1.
        h->touch_move(0, first.x, first.y);
        h->engine().input().right_button();
        h->run_frames(1);
        ASSERT_EQ(e->triggers.size(), 1u);
        click(*h, first.x, first.y);
        ASSERT_EQ(e->triggers.size(), 2u);
        EXPECT_EQ(e->triggers[1].fraction, 0);

        press(*h, keys::character('f'));
        EXPECT_NE(read_whole(project / stroke_table_source), before);
        EXPECT_FALSE(fs::exists(project / sinusoid_table_source)) << "no sine entry unless shown";
    }
    // A new run reads the project's file: the edit is there, and every other row is unchanged.
    auto h = open_editor(project);
    path_redactor* e = editor(*h);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->points.size(), 3u);
    EXPECT_NEAR(e->points[2].x, 539, 1);
    EXPECT_NEAR(e->points[2].y, 499, 1);
    ASSERT_EQ(e->triggers.size(), 2u);
    // Switches keep the order they were placed in, not the order along the path: 1 comes before 0,
    // and the saved file preserves that.
    EXPECT_EQ(e->triggers[0].fraction, 1);
    EXPECT_EQ(e->triggers[0].animation, walk_right);
    EXPECT_EQ(e->triggers[1].fraction, 0);
    EXPECT_EQ(e->triggers[1].animation, walk_right);
    const auto now = read_stroke_source(read_whole(project / stroke_table_source), nullptr);
    const auto then = read_stroke_source(before, nullptr);
    ASSERT_TRUE(now && then);
    // Row 0 is the edited letter "a", so the comparison starts at 1. Each row is wrapped in a
    // source of its own and compared as written text, which covers all that the writer puts out
    // for it.
    for (std::size_t i = 1; i < now->rows.size(); ++i)
        EXPECT_EQ(stroke_source_text({"", "", {now->rows[i]}}),
                  stroke_source_text({"", "", {then->rows[i]}}));
}

TEST(PathEditor, PartsWrapTheSinePreviewSavesAndItsLimitsHold) {
    const fs::path project = copy_project();
    auto h = open_editor(project);
    path_redactor* e = editor(*h);
    ASSERT_NE(e, nullptr);
    const int n = static_cast<int>(e->sprite_names.size());
    // From part 0, left wraps to n - 1, right wraps back to 0, and one more right reaches 1,
    // "a_1".
    shift_press(*h, keys::left);
    EXPECT_EQ(e->current_sprite, n - 1);
    shift_press(*h, keys::right);
    EXPECT_EQ(e->current_sprite, 0);
    shift_press(*h, keys::right);
    EXPECT_EQ(e->part_name(), "a_1");

    // The wheel: amplitude not below 0, frequency (with Shift) not below 0.01.
    for (int i = 0; i < 12; ++i) {
        h->engine().input().wheel(-1);
        h->run_frames(1);
    }
    EXPECT_EQ(e->amplitude, 0);
    h->key_down(keys::shift_left);
    for (int i = 0; i < 4; ++i) {
        h->engine().input().wheel(-1);
        h->run_frames(1);
    }
    // A notch is worth 0.01, as the three upward ones below show by going from 0.01 to 0.04, so
    // the lower limit is also the smallest step.
    EXPECT_NEAR(e->frequency, 0.01, 1e-12);
    for (int i = 0; i < 3; ++i) {
        h->engine().input().wheel(1);
        h->run_frames(1);
    }
    // With Shift up again the next notch goes to the amplitude, 0 to 1, and the frequency stays at
    // 0.04.
    h->key_up(keys::shift_left);
    h->engine().input().wheel(1);
    h->run_frames(1);
    EXPECT_NEAR(e->frequency, 0.04, 1e-12);
    EXPECT_EQ(e->amplitude, 1);

    // L shows the sine preview, and only then does F save a sine entry, under the current part's
    // name.
    press(*h, keys::character('l'));
    press(*h, keys::character('f'));
    const auto sine = engine().service<PathEditorTables>().sinusoid("a_1");
    ASSERT_TRUE(sine);
    EXPECT_NEAR(sine->frequency, 0.04, 1e-12);
    EXPECT_TRUE(fs::exists(project / sinusoid_table_source));
    // A part without an entry yields an empty result and a log line.
    EXPECT_FALSE(get_sinusoid_for_element("z_9"));
    EXPECT_TRUE(h->logged("get_sinusoid_for_element() error returned -1 for z_9"));
}

TEST(PathEditor, ThePreviewWalkerSwitchesWalksWhereTheCharacterWould) {
    const fs::path project = copy_project();
    auto h = open_editor(project);
    path_redactor* e = editor(*h);
    ASSERT_NE(e, nullptr);
    // Without a path or switches the preview is refused with its message.
    const WalkList kept = e->triggers;
    e->triggers.clear();
    press(*h, keys::character('s'));
    // The message says that no animation triggers are set, and no walker is made.
    EXPECT_EQ(h->engine().service<DesktopDialogs>().messages().back(),
              "Не выставлены триггеры анимации");
    EXPECT_EQ(h->count("path_entity"), 0);

    // Three different walks at uneven fractions, so a switch made at the wrong place shows up as
    // the wrong animation.
    e->triggers = {{0, walk_full_face}, {0.5, walk_left}, {0.8, walk_back}};
    press(*h, keys::character('s'));
    ASSERT_EQ(h->count("path_entity"), 1);
    path_entity* w = h->find<path_entity>();
    EXPECT_EQ(w->path_speed, 20);
    std::string last;
    int changes = 0;
    // The bound makes a walker that never finishes fail the count check below instead of hanging
    // the test.
    for (int frame = 0; frame < 2000; ++frame) {
        // The walker picks its walk in its step, from where it stood before the path moved it.
        const double before = h->find<path_entity>()->path_position;
        h->run_frames(1);
        // Looked up again after each frame, because the walker destroys itself at the path's end
        // and the old pointer would dangle.
        w = h->find<path_entity>();
        if (w == nullptr) break;
        const std::string now = w->skeleton()->animation();
        EXPECT_EQ(now, walk_at(w->triggers, before)) << "at " << before;
        if (now != last) ++changes;
        last = now;
    }
    EXPECT_EQ(h->count("path_entity"), 0) << "the walker goes at the path's end";
    // last starts empty, so the walk chosen at fraction 0 counts as a change too: one at 0, one at
    // 0.5 and one at 0.8.
    EXPECT_EQ(changes, 3);
    e->triggers = kept;
}

TEST(PartPlacement, ShiftAtTheTracingStartLetsPartsBeMovedAndWritesTheirPlacements) {
    const fs::path project = copy_project();
    HarnessOptions o;
    o.goto_room = "rm_menu";
    Harness h(o);
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    g().project_directory = project;
    g().current_letter = "a";
    // Shift is held from before the room change until the three parts exist, so it is down
    // whenever the tracing start looks at it.
    h.key_down(keys::shift_left);
    room_goto_ext("rm_game_tracing");
    ASSERT_TRUE(h.run_until([&] { return h.count("tracing_element") == 3; }, 300, "the parts"));
    h.key_up(keys::shift_left);
    h.run_frames(2);
    EXPECT_EQ(h.count("tracing_character"), 0) << "no character comes";
    tracing_element* part = tracing_element_at(2);
    ASSERT_NE(part, nullptr);
    // Pressed: active and red; dragged by 30 units; nudged; its depth turned within -10 .. -1.
    const double x0 = part->x, y0 = part->y;
    // The part stays active after the release, so the later arrow key and wheel act on it without
    // another press.
    h.touch_down(0, x0, y0);
    h.run_frames(1);
    EXPECT_TRUE(part->active);
    EXPECT_EQ(part->image_blend, make_color_rgb(255, 0, 0));
    for (int i = 1; i <= 3; ++i) {
        h.touch_move(0, x0 + 10 * i, y0);
        h.run_frames(1);
    }
    h.touch_up(0);
    h.run_frames(1);
    press(h, keys::down);
    EXPECT_NEAR(part->x, x0 + 30, 1);
    EXPECT_NEAR(part->y, y0 + 1, 1);
    // The range -10 to -1 holds ten whole depths, so twelve notches up run into the upper limit.
    for (int i = 0; i < 12; ++i) {
        h.engine().input().wheel(1);
        h.run_frames(1);
    }
    EXPECT_EQ(part->depth, -1);
    press(h, keys::character('f'));
    const auto source = read_stroke_source(read_whole(project / stroke_table_source), nullptr);
    ASSERT_TRUE(source);
    const StrokeSourceRow& a = source->rows.front();
    ASSERT_EQ(a.letter, "a");
    ASSERT_EQ(a.parts.size(), 3u);
    EXPECT_NEAR(a.parts[2].x, x0 + 30, 1);
    EXPECT_EQ(a.parts[2].depth, -1);
    EXPECT_EQ(a.parts[0].x, get_symbol_parts_pos("a")->at(0).x) << "the other parts stay";
    // A copy of the saved row gets its built-in placements back. If its text then equals the
    // built-in row's, the colour, strokes and switches came through the save untouched.
    StrokeSourceRow unmoved = a;
    unmoved.parts = compiled_stroke_rows().front().parts;
    EXPECT_EQ(stroke_source_text({"", "", {unmoved}}),
              stroke_source_text({"", "", {compiled_stroke_rows().front()}}))
        << "only the placements change";
}

}  // namespace
}  // namespace lt::test
