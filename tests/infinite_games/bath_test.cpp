// The bath played as a child plays it: the tutorial's hand pops the first bubble with the round's
// letter, the child pops the others until the soap is full, the character takes the soap two
// seconds after the last foam lands, and the bath starts again after an interstitial. The
// bubbles come from the game's one random generator: letters and toys in turn, the round's letter
// as the third or fourth letter, the toys in bags of eight.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "curriculum/ui/help_hand.h"
#include "curriculum/words.h"
#include "infinite_games/bath/bath_bubble.h"
#include "infinite_games/bath/bath_character.h"
#include "infinite_games/bath/bath_controller.h"
#include "infinite_games/bath/bath_foam_bubble.h"
#include "infinite_games/bath/bath_item.h"
#include "infinite_games/bath/bath_soap.h"
#include "infinite_games/bath/bath_toys.h"
#include "platform/skeleton/skeleton.h"
#include "tests/infinite_games/infinite_fixtures.h"

namespace lt::test {
namespace {

const char* const group = "soap_bubbles";

std::string animation(const Entity& e) {
    return e.skeleton() ? e.skeleton()->animation() : std::string();
}

// A bubble that has come up and can be popped.
bool poppable(const bath_bubble& b) {
    const std::string a = animation(b);
    return a == "idle" || a == "idle_2";
}

TEST(Bath, PoppingTheLetterFillsTheSoapAndTheBathStartsAgain) {
    Harness h;
    enter_game(h, "rm_game_bath", "tutor_bath", true);
    bath_controller* ctl = bath_ctl();
    ASSERT_NE(ctl, nullptr);
    const EntityId first_round = ctl->id();
    const std::string letter = ctl->true_symbol;
    const double letter_uses = words().priority_map.number(letter);

    // The tutorial: after the intro the next bubble carries the letter and the hand pops it.
    ASSERT_TRUE(h.run_until([&] { return bath_ctl()->soap_counter == 1; }, 1200, "the hand's pop"));
    EXPECT_EQ(h.count("help_hand"), 1);
    ASSERT_TRUE(h.run_until([&] { return !bath_ctl()->tutorial; }, 60, "the tutorial's end"));

    // The child pops every bubble with the letter as soon as it is up.
    std::uint64_t last_foam = 0;
    while (bath_ctl() && bath_ctl()->id() == first_round && h.room() == "rm_game_bath") {
        ctl = bath_ctl();
        if (ctl->soap_counter >= ctl->soap_max) {
            if (!last_foam && h.count("bath_foam_bubble") == 0) last_foam = h.frame();
            const auto* c = h.world().get<bath_character>(ctl->character);
            if (c && animation(*c) == "action_in_bath") break;
        }
        for (bath_bubble* b : h.all<bath_bubble>()) {
            if (!b->carries_target() || !poppable(*b) || b->y < g().view_y + 40) continue;
            h.tap(b->x, b->y);
            break;
        }
        h.run_frames(1);
        ASSERT_LT(h.frame(), 20000u) << "the soap was never filled";
    }
    ASSERT_NE(last_foam, 0u);
    EXPECT_EQ(h.frame() - last_foam, static_cast<std::uint64_t>(seconds(2)))
        << "the finale two seconds after the last foam";
    EXPECT_FALSE(h.world().exists<bath_soap>()) << "the character holds the soap now";

    // The finale ends, the interstitial comes, and the bath starts again with its own voice.
    ASSERT_TRUE(h.run_until([&] { return h.room() == "rm_inter"; }, 600, "the interstitial"));
    ASSERT_TRUE(h.run_until(
        [&] {
            close_ads(h);
            return bath_ctl() && bath_ctl()->id() != first_round && h.count("swap_room") == 0;
        },
        900, "the next round"));
    EXPECT_TRUE(h.logged("voice/en/g_bath_5.ogg"));
    EXPECT_EQ(words().priority_map.number(letter), letter_uses + 1);
    EXPECT_EQ(read_map(h.save_dir(), "setting.map")["tutor_bath"], 0);
    const auto events = game_events(h.engine(), group);
    for (const char* e : {"2_tap_bubble_1", "2_tap_bubble_2", "2_tap_bubble_3"})
        EXPECT_EQ(count_of(events, e), 1) << e;
    EXPECT_EQ(count_of(events, "1_enter"), 2);
    EXPECT_EQ(count_of(events, "100_exit_success"), 1) << "once, not for the interstitial";
    EXPECT_EQ(count_of(events, "102_exit"), 1);
    EXPECT_EQ(count_of(events, "101_exit_fail"), 0);
    EXPECT_TRUE(h.error_lines().empty());
}

// What each new bubble carries, in the order they come, over `frames` frames without a tap.
struct Spawns {
    std::string target;
    std::vector<std::string> carried;
    int hints_for_escaped = 0;  // pointing hands shown for a target after one escaped
};

Spawns watch_spawns(std::uint64_t seed, int frames) {
    HarnessOptions o;
    o.seed = seed;
    Harness h(o);
    enter_game(h, "rm_game_bath", "tutor_bath", false);
    Spawns out;
    out.target = bath_ctl()->true_symbol;
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    for (int i = 0; i < frames; ++i) {
        for (const bath_bubble* b : h.all<bath_bubble>())
            if (seen.insert({b->id().index, b->id().generation}).second)
                out.carried.push_back(b->target_item_name);
        const bool missed = bath_ctl()->last_true_letter_missed;
        const int hands = h.count("help_hand");
        h.run_frames(1);
        if (missed && h.count("help_hand") > hands) ++out.hints_for_escaped;
    }
    EXPECT_GE(count_of(game_events(h.engine(), group), "3_bubble_missing"), 1);
    return out;
}

TEST(Bath, BubblesBringLettersAndToysInTurnWithTheLetterThirdOrFourth) {
    const Spawns s = watch_spawns(7, 2600);
    ASSERT_GE(s.carried.size(), 60u);
    std::vector<std::string> letters, toys;
    for (std::size_t i = 0; i < s.carried.size(); ++i)
        (i % 2 == 0 ? letters : toys).push_back(s.carried[i]);
    for (const std::string& l : letters) EXPECT_EQ(l.size(), 1u) << "even spawns carry letters";

    // The round's letter comes as the third or the fourth letter since the one before, both seen.
    std::set<int> gaps;
    int since = 0;
    for (const std::string& l : letters) {
        ++since;
        if (l != s.target) continue;
        EXPECT_TRUE(since == 3 || since == 4) << since;
        gaps.insert(since);
        since = 0;
    }
    EXPECT_LT(since, 4);
    EXPECT_EQ(gaps, (std::set<int>{3, 4}));

    // Every eight toys in a row are the eight toys.
    const std::set<std::string> all_toys(bath_toys.begin(), bath_toys.end());
    for (std::size_t bag = 0; bag + 8 <= toys.size(); bag += 8)
        EXPECT_EQ(std::set<std::string>(toys.begin() + static_cast<long>(bag),
                                        toys.begin() + static_cast<long>(bag + 8)),
                  all_toys)
            << "bag " << bag / 8;
    EXPECT_GE(s.hints_for_escaped, 1) << "a target after an escaped one gets a pointing hand";

    // The draws come from the seeded generator: the same seed gives the same bubbles.
    const auto again = watch_spawns(7, 400).carried;
    ASSERT_LE(again.size(), s.carried.size());
    EXPECT_TRUE(std::equal(again.begin(), again.end(), s.carried.begin()));
}

TEST(Bath, ABubbleComingUpCannotBePoppedAToyDropsIntoTheWater) {
    Harness h;
    enter_game(h, "rm_game_bath", "tutor_bath", false);
    // The first spawn carries a letter, the second a toy.
    ASSERT_TRUE(h.run_until([&] { return h.count("bath_bubble") == 2; }, 200, "the toy's bubble"));
    bath_bubble* toy = h.all<bath_bubble>().back();
    ASSERT_EQ(animation(*toy), "action_1");
    const EntityId id = toy->id();
    h.tap(toy->x, toy->y);
    ASSERT_NE(h.world().get<bath_bubble>(id), nullptr);
    EXPECT_EQ(animation(*h.world().get<bath_bubble>(id)), "action_1") << "the tap did nothing";
    ASSERT_TRUE(h.run_until([&] { return poppable(*h.world().get<bath_bubble>(id)); }, 100, "up"));
    toy = h.world().get<bath_bubble>(id);
    const EntityId item = toy->target_item;
    h.tap(toy->x, toy->y);
    EXPECT_EQ(animation(*h.world().get<bath_bubble>(id)), "action_2");
    const auto* falling = h.world().get<bath_item>(item);
    ASSERT_NE(falling, nullptr);
    EXPECT_TRUE(falling->on_path());
    EXPECT_LT(falling->depth, bath_controller::depth_item)
        << "a fallen toy draws above the bubbles";
    EXPECT_EQ(count_of(game_events(h.engine(), group), "4_taps toy"), 1);
    ASSERT_TRUE(
        h.run_until([&] { return !h.world().get<bath_item>(item); }, 600, "the toy to sink"));
}

}  // namespace
}  // namespace lt::test
