// The tracing game's stroke tables and their lookups: keys, logged misses, the shape of every
// letter's row, colours, items, and the samples the game walks.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "curriculum/words.h"
#include "letter_games/tracing/stroke_lookup.h"
#include "letter_games/tracing/stroke_samples.h"
#include "tests/harness/harness.h"

namespace lt::test {
namespace {

// An engine with one empty room: the lookups log through it.
HarnessOptions empty_world() {
    HarnessOptions o;
    o.register_types = [](Engine& e) { e.rooms().add({.name = "room"}); };
    o.first_room = "room";
    return o;
}

std::string letter_at(int i) {
    return std::string(1, static_cast<char>('a' + i));
}

TEST(StrokeTables, StrokeKeysFindTheirPointsAndMissesLogTheKey) {
    Harness h(empty_world());
    const auto a2 = get_path_for_element("a_2");
    ASSERT_TRUE(a2);
    ASSERT_EQ(a2->size(), 2u);
    EXPECT_EQ((*a2)[0].x, 393);
    EXPECT_EQ((*a2)[0].y, 285);
    EXPECT_EQ((*a2)[1].x, 625);
    EXPECT_EQ((*a2)[1].y, 286);
    EXPECT_EQ(get_path_for_element(stroke_key("s", 0))->size(), 9u);

    EXPECT_FALSE(get_path_for_element(stroke_key("a", 3)));
    EXPECT_TRUE(h.logged("get_path_for_element() error returned -1 for a_3"));
    // The walk lookup logs the same text.
    const auto before = h.log_lines().size();
    EXPECT_FALSE(get_trigger_for_element("b_3"));
    ASSERT_EQ(h.log_lines().size(), before + 1);
    EXPECT_NE(h.log_lines().back().find("get_path_for_element() error returned -1 for b_3"),
              std::string::npos);

    // Keys match exactly.
    for (const char* key : {"a", "a_", "A_0", "a_00", "a_-1", "a_0 ", "aa_0", "_0", "", "?_0"}) {
        EXPECT_FALSE(get_path_for_element(key)) << key;
        EXPECT_FALSE(get_trigger_for_element(key)) << key;
        EXPECT_TRUE(h.logged(std::string("error returned -1 for ") + key)) << key;
    }
}

TEST(StrokeTables, EveryLetterHasOnePlacementAndOneWalkListPerStroke) {
    Harness h(empty_world());
    std::string one_stroke, four_strokes;
    for (int i = 0; i < 26; ++i) {
        const std::string letter = letter_at(i);
        SCOPED_TRACE(letter);
        const auto parts = get_symbol_parts_pos(letter);
        ASSERT_TRUE(parts);
        int strokes = 0;
        while (strokes < max_letter_strokes &&
               get_path_for_element(stroke_key(letter, strokes)).has_value())
            ++strokes;
        EXPECT_EQ(parts->size(), static_cast<std::size_t>(strokes));
        EXPECT_GE(strokes, 1);
        EXPECT_LE(strokes, 4) << "the basket fills in at most four steps";
        if (strokes == 1) one_stroke += letter;
        if (strokes == 4) four_strokes += letter;
        for (int s = 0; s < strokes; ++s) {
            const auto points = get_path_for_element(stroke_key(letter, s));
            EXPECT_GE(points->size(), 2u);
            EXPECT_LE(points->size(), 9u);
            EXPECT_TRUE(get_trigger_for_element(stroke_key(letter, s)));
            EXPECT_GE((*parts)[s].depth, -6);
            EXPECT_LE((*parts)[s].depth, -2);
        }
        EXPECT_FALSE(get_trigger_for_element(stroke_key(letter, strokes)));
    }
    EXPECT_EQ(one_stroke, "cijosu");
    EXPECT_EQ(four_strokes, "emw");
    const auto h_parts = get_symbol_parts_pos("h");
    EXPECT_EQ((*h_parts)[0].x, 388);
    EXPECT_EQ((*h_parts)[1].x, 635);

    EXPECT_FALSE(get_symbol_parts_pos("ab"));
    EXPECT_TRUE(h.logged("get_symbol_parts_pos() error returned -1 for ab"));
}

TEST(StrokeTables, EveryWalkListStartsAtZeroAndNamesACharacterWalk) {
    const std::set<std::string_view> walks = {walk_full_face, walk_right, walk_left, walk_back};
    for (const auto& row : letter_strokes_table())
        for (std::size_t s = 0; s < row.walks.size(); ++s) {
            const WalkList& list = row.walks[s];
            SCOPED_TRACE(stroke_key(row.letter, static_cast<int>(s)));
            ASSERT_FALSE(list.empty());
            EXPECT_EQ(list.front().fraction, 0);
            for (std::size_t k = 0; k < list.size(); ++k) {
                EXPECT_TRUE(walks.count(list[k].animation)) << list[k].animation;
                EXPECT_LE(list[k].fraction, 1);
                if (k > 0) {
                    EXPECT_GT(list[k].fraction, list[k - 1].fraction);
                }
            }
        }
    Harness h(empty_world());
    const auto o = get_trigger_for_element("o_0");
    ASSERT_EQ(o->size(), 5u);
    EXPECT_EQ((*o)[2].fraction, 0.41);
    EXPECT_EQ((*o)[2].animation, "action_go");
}

TEST(StrokeTables, ColoursAndItems) {
    Harness h(empty_world());
    struct Case {
        const char* letter;
        int color;
    };
    for (const Case& c :
         {Case{"a", 65535}, Case{"b", 32768}, Case{"s", 8388736}, Case{"c", 255}, Case{"z", 255}})
        EXPECT_EQ(get_symbol_color(c.letter), c.color) << c.letter;
    EXPECT_FALSE(h.logged("get_symbol_color()"));
    for (const char* key : {"1", "A", "", "a_0"}) {
        const auto before = h.log_lines().size();
        EXPECT_EQ(get_symbol_color(key), 32768) << key;
        ASSERT_EQ(h.log_lines().size(), before + 1) << key;
        EXPECT_EQ(h.log_lines().back(), "ERROR get_symbol_color() returned default color c_green");
    }

    init_words();
    EXPECT_EQ(get_item_for_symbol("a"), "apple");
    EXPECT_EQ(get_item_for_symbol("o"), "orchid");
    EXPECT_EQ(get_item_for_symbol("x"), "x-ray");
}

TEST(StrokeSamples, EveryTenUnitsAlongTheCurveShiftedWithThePart) {
    // "a_2" is a straight line of length 232.0... from (393, 285) to (625, 286), its part at
    // (512, 355): 24 samples, 10 units apart, the first on the first control point.
    const auto row = letter_strokes("a");
    const auto samples = stroke_samples(row->strokes[2], row->parts[2]);
    ASSERT_EQ(samples.size(), 24u);
    EXPECT_EQ(samples[0].x, 393);
    EXPECT_EQ(samples[0].y, 285 + 355 - 288);
    for (std::size_t i = 1; i < samples.size(); ++i)
        EXPECT_NEAR(std::hypot(samples[i].x - samples[i - 1].x, samples[i].y - samples[i - 1].y),
                    10, 0.15);
    // The two verticals of "h" share their points and differ by their placement.
    const auto hr = letter_strokes("h");
    const auto left = stroke_samples(hr->strokes[0], hr->parts[0]);
    const auto right = stroke_samples(hr->strokes[1], hr->parts[1]);
    ASSERT_EQ(left.size(), right.size());
    EXPECT_NEAR(right.back().x - left.back().x, 635 - 388, 1e-9);
    // A smooth stroke runs from its first control point toward its last.
    const auto o = letter_strokes("o");
    const auto os = stroke_samples(o->strokes[0], o->parts[0]);
    EXPECT_EQ(os.front().x, 501);
    EXPECT_NEAR(os.back().x, 529, 10);
    EXPECT_NEAR(os.back().y, 122 - 14, 10);
}

}  // namespace
}  // namespace lt::test
