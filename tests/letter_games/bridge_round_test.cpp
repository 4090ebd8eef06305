// The bridge played by a child's finger: whole rounds for letters whose words run from 3 to 8
// characters (a letter twice in "tomato", the space of "yo yo", the hyphen of "x-ray") into the
// platformer; the slots each word gets; and leaving for the menu.

#include <gtest/gtest.h>

#include "letter_games/bridge/bridge_skeleton.h"
#include "shell/touch/btn_home.h"
#include "tests/letter_games/bridge_fixtures.h"

namespace lt::test {
namespace {

struct RoundCase {
    const char* letter;
    // Each word's slots: the character each plank shows ('_' the gap, ' ' a plank without one).
    std::array<const char*, 3> slots;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.letter;
}

class BridgeRound : public testing::TestWithParam<RoundCase> {};

// The characters the slots of bridge b show, the gap as '_'.
std::string slot_text(Harness& h, int b) {
    std::vector<const bridge_placement*> slots;
    for (const bridge_placement* s : h.all<bridge_placement>())
        if (s->bridge_index == b) slots.push_back(s);
    std::sort(slots.begin(), slots.end(), [](auto* a, auto* c) { return a->ind < c->ind; });
    std::string out;
    for (const bridge_placement* s : slots)
        out += s->is_empty ? '_' : s->my_letter == "line" ? '-' : s->my_letter[0];
    return out;
}

TEST_P(BridgeRound, DraggedPlankByPlankTheRiderCrossesIntoThePlatformer) {
    const RoundCase& c = GetParam();
    Harness h;
    enter_bridge(h, c.letter, false);
    const bridge_controller* ctl = bridge_control();
    for (int b = 0; b < 3; ++b) EXPECT_EQ(slot_text(h, b), c.slots[static_cast<std::size_t>(b)]);
    // A space is a plank without a letter; every other plank carries its letter.
    for (const bridge_placement* s : h.all<bridge_placement>()) {
        if (s->is_empty) continue;
        ASSERT_NE(s->skeleton(), nullptr);
        EXPECT_EQ(skeleton_animation(*s), "idle_3");
    }
    EXPECT_TRUE(bridge_sent(h.engine(), c.letter, "1_enter"));
    const double first_island = ctl->scene.islands.front().x;
    ASSERT_TRUE(build_every_bridge(h));
    for (int b = 1; b <= 3; ++b)
        EXPECT_TRUE(bridge_sent(h.engine(), c.letter, "3_letter_" + std::to_string(b))) << b;
    EXPECT_FALSE(bridge_sent(h.engine(), c.letter, "2_fail_letter"));
    // The rider stands on the last island, and the view centres on it.
    const bridge_character* r = bridge_rider();
    EXPECT_EQ(r->x, bridge_control()->scene.islands.back().x);
    EXPECT_GT(r->x, first_island);
    ASSERT_TRUE(run_until_settled(h, "rm_game_platformer", 900));
    EXPECT_TRUE(bridge_sent(h.engine(), c.letter, "100_exit_success"));
    EXPECT_TRUE(bridge_sent(h.engine(), c.letter, "102_exit"));
    EXPECT_EQ(g().setting.number("tutor_bridge", -1), 0);
    EXPECT_TRUE(h.error_lines().empty());
    EXPECT_FALSE(h.logged("sprite load error"));
}

INSTANTIATE_TEST_SUITE_P(Letters, BridgeRound,
                         testing::Values(RoundCase{"t", {"_oy", "_iger", "_omato"}},
                                         RoundCase{"y", {"_acht", "_oghurt", "_o yo"}},
                                         RoundCase{"x", {"_-ray", "fo_", "bo_"}},
                                         RoundCase{"u", {"_mbrella", "d_ck", "c_p"}}),
                         [](const auto& info) { return std::string(info.param.letter); });

TEST(BridgeRound, LeavingForTheMenuReportsAFailedExit) {
    Harness h;
    enter_bridge(h, "a", false);
    ASSERT_TRUE(wait_for_open_word(h));
    btnHome* home = h.find<btnHome>();
    ASSERT_NE(home, nullptr);
    h.tap(home->x, home->y);
    ASSERT_TRUE(run_until_settled(h, "rm_menu", 900));
    EXPECT_TRUE(bridge_sent(h.engine(), "a", "101_exit_fail"));
    EXPECT_TRUE(bridge_sent(h.engine(), "a", "102_exit"));
    EXPECT_FALSE(bridge_sent(h.engine(), "a", "100_exit_success"));
}

}  // namespace
}  // namespace lt::test
