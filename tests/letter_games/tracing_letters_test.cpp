// Every letter traced as a child traces it: the finger drags the character along each stroke of
// the tables in turn (through the same touches a finger makes), and the game ends with the close-up
// and the replay and moves the round on to finding the letter.

#include <gtest/gtest.h>

#include "letter_games/tracing/stroke_tables.h"
#include "letter_games/tracing/tracing_element.h"
#include "tests/letter_games/tracing_fixtures.h"

namespace lt::test {
namespace {

class TracingEveryLetter : public testing::TestWithParam<std::string> {};

TEST_P(TracingEveryLetter, TracedStrokeByStrokeItReachesFindTheLetter) {
    const std::string letter = GetParam();
    const LetterStrokes* row = letter_strokes(letter);
    ASSERT_NE(row, nullptr);
    Harness h;
    enter_tracing(h, letter, false);
    const int strokes = static_cast<int>(row->strokes.size());
    for (int n = 1; n <= strokes; ++n) {
        ASSERT_TRUE(wait_for_stroke(h, n)) << letter << " stroke " << n;
        EXPECT_EQ(h.world().count<tracing_element>(), strokes);
        Finger finger{h};
        ASSERT_TRUE(finger.trace()) << letter << " stroke " << n;
        finger.lift();
    }
    EXPECT_TRUE(h.run_until([&] { return tracing_control() && tracing_control()->tracing_finished; },
                            300, "the last stroke done"));
    EXPECT_EQ(g().setting.number("tutor_tracing", -1), 0);
    EXPECT_TRUE(run_until_settled(h, "rm_game_find_woods", 3000));
    EXPECT_TRUE(h.error_lines().empty());
}

std::vector<std::string> all_letters() {
    std::vector<std::string> out;
    for (const LetterStrokes& row : letter_strokes_table()) out.emplace_back(row.letter);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Letters, TracingEveryLetter, testing::ValuesIn(all_letters()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace lt::test
