// The endless bridge from the menu: the least used letter, the toilet on the last island, the
// use counts after a round (the letter and its three words, once each) and the room entered
// again, endless still, for the next least used letter.

#include <gtest/gtest.h>

#include "curriculum/words.h"
#include "letter_games/props/toilet.h"
#include "shell/transitions/zastavka.h"
#include "tests/letter_games/bridge_fixtures.h"

namespace lt::test {
namespace {

double uses(const std::string& key) {
    return words().priority_map.number(key, -1);
}

TEST(BridgeEndless, ARoundCountsItsLetterAndWordsAndEntersTheRoomAgain) {
    Harness h;
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    // Every letter but "k" has been played once, so "k" is the least used.
    for (const std::string& l : g().letters_order)
        if (l != "k") words().priority_map.set(l, 1);
    enter_bridge(h, "a", false, true);
    const bridge_controller* first = bridge_control();
    EXPECT_TRUE(first->infinite_mode);
    EXPECT_FALSE(g().infinite_game);
    ASSERT_EQ(first->symbol_name, "k");
    const LetterWordList words_k = first->bridge_words;
    EXPECT_TRUE(bridge_sent(h.engine(), "", "1_enter"));
    const toilet* t = h.find<toilet>();
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->x, first->scene.islands.back().x - 1);
    EXPECT_EQ(t->door_animation(), toilet::anim_open);
    std::vector<double> word_uses;
    for (const std::string& w : words_k) word_uses.push_back(uses(w));

    ASSERT_TRUE(build_every_bridge(h));
    ASSERT_TRUE(h.run_until([&] { return h.world().exists<zastavka>(); }, 600, "the splash"));
    EXPECT_EQ(uses("k"), 1);
    for (std::size_t i = 0; i < words_k.size(); ++i) EXPECT_EQ(uses(words_k[i]), word_uses[i] + 1);
    EXPECT_EQ(g().setting.number("tutor_bridge", -1), 0);

    // The splash covers the screen and the room starts again for the next least used letter.
    const EntityId old = first->id();
    ASSERT_TRUE(h.run_until(
        [&] {
            const bridge_controller* c = bridge_control();
            return c && c->id() != old && h.room() == "rm_game_bridge";
        },
        900, "the room entered again"));
    EXPECT_TRUE(bridge_control()->infinite_mode);
    EXPECT_NE(bridge_control()->symbol_name, "k");
    EXPECT_EQ(uses(bridge_control()->symbol_name), 1);
    EXPECT_TRUE(bridge_sent(h.engine(), "", "100_exit_success"));
    EXPECT_TRUE(bridge_sent(h.engine(), "", "102_exit"));
    EXPECT_FALSE(bridge_sent(h.engine(), "", "101_exit_fail"));
    // The counts stay as the round left them: the new room counts nothing at its start.
    EXPECT_EQ(uses("k"), 1);
    EXPECT_TRUE(h.error_lines().empty());
}

}  // namespace
}  // namespace lt::test
