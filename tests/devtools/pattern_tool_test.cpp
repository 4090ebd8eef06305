// The platform pattern tool as a developer uses it in the platformer: key 1 makes a platform at
// the mouse, presses drag it onto the floors and taps select it, the wheel and Q, W, E set its
// scale and slot, key 2 prints the arrangement and key 3 takes over a freshly laid pattern.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "devtools/pattern_tool/platformer_platform_debug.h"
#include "letter_games/platformer/platformer_input.h"
#include "letter_games/platformer/platformer_item.h"
#include "letter_games/props/platformer_letter.h"
#include "platform/input/input.h"
#include "shell/logging.h"
#include "tests/letter_games/platformer_fixtures.h"

namespace lt::test {
namespace {

using Tool = platformer_platform_debug;

constexpr int green = make_color_rgb(0, 128, 0);

HarnessOptions on(Os os) {
    HarnessOptions o;
    o.os = os;
    return o;
}

// The platformer without its tutorial, the runner held still (its `move` switch off) and the
// camera come to rest, so room positions stay where the screen shows them.
void enter_still(Harness& h) {
    enter_platformer(h, "a", false);
    platformer_runner()->move = false;
    h.run_frames(90);
}

double floor_line(int floor) {
    return platformer_ctl()->platform_y[static_cast<std::size_t>(floor)];
}

// Key 1 with the mouse at (x, y): the tool platform it made.
Tool* make_at(Harness& h, double x, double y) {
    h.touch_move(0, x, y);
    h.key(keys::character('1'));
    h.run_frames(1);
    const auto tools = h.all<Tool>();
    return tools.empty() ? nullptr : tools.back();
}

// A press let go `frames` frames after it began, moved evenly by (dx, dy) on the way.
void press_for(Harness& h, double x, double y, int frames, double dx = 0, double dy = 0) {
    h.touch_down(0, x, y);
    h.run_frames(1);
    for (int i = 1; i < frames; ++i) {
        h.touch_move(0, x + dx * i / (frames - 1), y + dy * i / (frames - 1));
        h.run_frames(1);
    }
    h.touch_up(0);
    h.run_frames(1);
}

// The pattern rows among the log lines printed from line `from` on.
std::vector<std::string> rows_since(Harness& h, std::size_t from) {
    static const std::regex pattern_row(R"(\[-?[0-9.]+, [0-2], [0-9.]+, (none|"item"|"letter")\])");
    std::vector<std::string> rows;
    for (std::size_t i = from; i < h.log_lines().size(); ++i)
        if (std::regex_match(h.log_lines()[i], pattern_row)) rows.push_back(h.log_lines()[i]);
    return rows;
}

// What key 2 printed.
std::vector<std::string> print_rows(Harness& h) {
    const std::size_t before = h.log_lines().size();
    h.key(keys::character('2'));
    h.run_frames(1);
    return rows_since(h, before);
}

// A row as the log shows it, the offset to the hundredth.
std::string row(double offset, int floor, double scale, PlatformSlot slot) {
    offset = std::round(offset * 100) / 100;
    const char* s = slot == PlatformSlot::Letter ? "\"letter\""
                    : slot == PlatformSlot::Item ? "\"item\""
                                                 : "none";
    return "[" + to_text(offset) + ", " + to_text(floor) + ", " + to_text(scale) + ", " + s + "]";
}

TEST(PatternTool, Key1MakesOneAtTheMouseOnTheNearestFloor) {
    Harness h;
    enter_still(h);
    // Mouse heights: on a line, beside one, below the ground and above the top floor.
    const struct {
        double y;
        int floor;
    } cases[] = {{floor_line(1), 1},      {floor_line(2) + 40, 2},  {floor_line(0) - 60, 0},
                 {floor_line(1) - 70, 2}, {floor_line(0) + 100, 0}, {floor_line(2) - 100, 2}};
    for (const auto& c : cases) {
        Tool* p = make_at(h, 500, c.y);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->x, 500, 0.5);
        EXPECT_NEAR(p->y, c.y, 0.5) << "made where the mouse is, not snapped";
        EXPECT_EQ(p->my_floor, c.floor) << "at y " << c.y;
        EXPECT_EQ(p->depth, -999);
        EXPECT_EQ(p->slot, PlatformSlot::None);
    }
    EXPECT_FALSE(h.find<platformer_input>()->mt_enable) << "taps reach the tool, not the runner";
}

TEST(PatternTool, OfEquallyNearFloorsTheFirstWins) {
    const std::vector<double> floors{358, 228, 98};
    EXPECT_EQ(nearest_floor(floors, 293), 0);
    EXPECT_EQ(nearest_floor(floors, 163), 1);
    EXPECT_EQ(nearest_floor(floors, 292), 1);
    EXPECT_EQ(nearest_floor({}, 100), 0) << "no floors outside the platformer";
}

TEST(PatternTool, ADragKeepsTheGrabOffsetSnapsOntoAFloorAndReportsIt) {
    Harness h;
    enter_still(h);
    Tool* p = make_at(h, 400, floor_line(0));
    ASSERT_NE(p, nullptr);
    const double x0 = p->x;
    const double right = platformer_ctl()->camera_right();

    // Grabbed 30 right of its centre and dragged up to 7 under floor 1's line: it lands on it.
    press_for(h, x0 + 30, floor_line(0), 40, 120, floor_line(1) + 7 - floor_line(0));
    EXPECT_NEAR(p->x, x0 + 120, 0.5) << "the grab offset is kept";
    EXPECT_DOUBLE_EQ(p->y, floor_line(1));
    EXPECT_EQ(p->my_floor, 1);
    EXPECT_FALSE(p->choosen) << "a long press only moves it";
    EXPECT_EQ(print_rows(h),
              std::vector<std::string>{row(x0 + 120 - right, 1, 1, PlatformSlot::None)});

    // 12 above floor 2's line is too far to snap, and floor 2 is still the nearest.
    press_for(h, p->x, p->y, 40, 0, floor_line(2) - 12 - floor_line(1));
    EXPECT_NEAR(p->y, floor_line(2) - 12, 0.5);
    EXPECT_EQ(p->my_floor, 2);
}

TEST(PatternTool, APressOfAtMost300msTapsAndSelectsOnlyThatPlatform) {
    Harness h;
    enter_still(h);
    Tool* a = make_at(h, 300, floor_line(0));
    Tool* b = make_at(h, 700, floor_line(1));
    ASSERT_TRUE(a && b);
    // 18 frames are exactly 300 ms: still a tap.
    press_for(h, a->x, a->y, 18);
    EXPECT_TRUE(a->choosen);
    EXPECT_EQ(a->image_blend, green);
    // 19 frames are too long: b is not selected and a stays selected.
    press_for(h, b->x, b->y, 19);
    EXPECT_FALSE(b->choosen);
    EXPECT_TRUE(a->choosen);
    // A tap on b selects it and deselects a; another tap on b deselects it.
    press_for(h, b->x, b->y, 1);
    EXPECT_TRUE(b->choosen);
    EXPECT_EQ(b->image_blend, green);
    EXPECT_FALSE(a->choosen);
    EXPECT_EQ(a->image_blend, c_white);
    press_for(h, b->x, b->y, 1);
    EXPECT_FALSE(b->choosen);
    EXPECT_EQ(b->image_blend, c_white);
}

TEST(PatternTool, TheSelectedPlatformTakesTheWheelAndTheSlotKeys) {
    Harness h;
    enter_still(h);
    Tool* a = make_at(h, 300, floor_line(0));
    Tool* b = make_at(h, 700, floor_line(1));
    ASSERT_TRUE(a && b);
    press_for(h, a->x, a->y, 1);
    ASSERT_TRUE(a->choosen);
    const struct {
        int wheel;
        int key;
        double scale;
        PlatformSlot slot;
    } steps[] = {{1, 'q', 1.2, PlatformSlot::Item},
                 {1, 'w', 1.2, PlatformSlot::Letter},
                 {-1, 'e', 1, PlatformSlot::None},
                 {1, 'w', 1.2, PlatformSlot::Letter}};
    for (const auto& s : steps) {
        h.engine().input().wheel(s.wheel);
        h.key(keys::character(static_cast<char>(s.key)));
        h.run_frames(1);
        EXPECT_DOUBLE_EQ(a->image_xscale, s.scale);
        EXPECT_DOUBLE_EQ(a->image_yscale, s.scale);
        EXPECT_EQ(a->slot, s.slot);
    }
    EXPECT_DOUBLE_EQ(b->image_xscale, 1) << "the unselected platform ignores them";
    EXPECT_EQ(b->slot, PlatformSlot::None);
    const double right = platformer_ctl()->camera_right();
    EXPECT_EQ(print_rows(h),
              (std::vector<std::string>{row(a->x - right, 0, 1.2, PlatformSlot::Letter),
                                        row(b->x - right, 1, 1, PlatformSlot::None)}));
}

// Key 3 and key 2 in one frame: the pattern the game laid comes back as its own rows.
TEST(PatternTool, Key3TakesOverAFreshPatternWhereItStandsAndKey2PrintsItsRows) {
    Harness h;
    enter_platformer(h, "a", false);
    h.run_frames(5);
    const std::size_t left_in_bag = platformer_ctl()->pattern_bag.size();
    for (int round = 0; round < 2; ++round) {
        h.key(keys::character('3'));
        h.key(keys::character('2'));
        const std::size_t before = h.log_lines().size();
        h.run_frames(1);
        const std::vector<std::string> rows = rows_since(h, before);

        EXPECT_EQ(h.all<platformer_platform>().size(), 0u);
        EXPECT_EQ(h.all<platformer_item>().size(), 0u);
        EXPECT_EQ(h.all<platformer_letter>().size(), 0u);
        EXPECT_FALSE(h.find<platformer_input>()->mt_enable);
        EXPECT_EQ(platformer_ctl()->letter_pick_attempts, 1) << "counted afresh";
        EXPECT_EQ(platformer_ctl()->pattern_bag.size(), left_in_bag - 1 - round);
        const auto tools = h.all<Tool>();
        ASSERT_EQ(rows.size(), tools.size()) << "round " << round << ": the earlier ones are gone";
        for (const Tool* t : tools) EXPECT_EQ(t->depth, 3);

        // The rows are one of the game's patterns, each platform unmoved on its own floor.
        bool found = false;
        for (const PlatformPattern& pattern : platform_patterns()) {
            if (pattern.size() != rows.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const PlatformRow& r = pattern[i];
                same = same && rows[i] == row(r.x_offset, r.floor, r.scale, r.slot);
            }
            found = found || same;
        }
        EXPECT_TRUE(found) << "round " << round << ": " << ::testing::PrintToString(rows);
        bool middle = false;
        for (const Tool* t : tools) {
            if (t->y != floor_line(1)) continue;
            middle = true;
            EXPECT_EQ(t->my_floor, 1);
        }
        EXPECT_TRUE(middle) << "every pattern has a platform on the middle floor";
    }
}

TEST(PatternTool, NothingOfItExistsOnAPhone) {
    for (Os os : {Os::Android, Os::Ios}) {
        Harness h(on(os));
        enter_platformer(h, "a", false);
        std::vector<EntityId> laid;
        for (const platformer_platform* p : h.all<platformer_platform>()) laid.push_back(p->id());
        ASSERT_FALSE(laid.empty());
        h.touch_move(0, 500, 300);
        const std::size_t lines = h.log_lines().size();
        for (char k : {'1', '2', '3'}) {
            h.key(keys::character(k));
            h.run_frames(1);
        }
        EXPECT_EQ(h.count("platformer_platform_debug"), 0) << os_name(os);
        for (EntityId id : laid) EXPECT_NE(h.world().get(id), nullptr) << "the pattern stays";
        EXPECT_TRUE(h.find<platformer_input>()->mt_enable);
        EXPECT_TRUE(rows_since(h, lines).empty());
    }
}

}  // namespace
}  // namespace lt::test
