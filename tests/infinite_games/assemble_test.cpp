// The assemble game played as a child plays it: the tutorial's hand places the first letter, the
// child drags the others into their slots by touch (a wrong one flies back and is reported), the
// character hops over each word to the next cloud, an interstitial comes after the second word,
// and leaving reports an unfinished word only.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "curriculum/ui/help_hand.h"
#include "curriculum/words.h"
#include "infinite_games/assemble/assemble_character.h"
#include "infinite_games/assemble/assemble_control.h"
#include "infinite_games/assemble/assemble_letter.h"
#include "infinite_games/assemble/assemble_letter_empty.h"
#include "shell/touch/btn_home.h"
#include "tests/infinite_games/infinite_fixtures.h"

namespace lt::test {
namespace {

const char* const group = "word_clouds";

// Makes the next words chosen "cat", "apple" and "zoo", in that order.
void choose_words() {
    SavedMap& counts = words().priority_map;
    for (const std::string& w : words().words_array) counts.set(w, 5);
    counts.set("cat", 0);
    counts.set("apple", 0.25);
    counts.set("zoo", 0.5);
}

std::vector<assemble_letter*> word_letters(Harness& h) {
    std::vector<assemble_letter*> out;
    for (assemble_letter* l : h.all<assemble_letter>())
        if (!l->fade) out.push_back(l);
    return out;
}

// Waits until word `stage` lies scattered, every letter shown and answering touches.
bool wait_for_word(Harness& h, int stage) {
    return h.run_until(
        [&] {
            const assemble_control* c = assemble_ctl();
            if (!c || c->stage != stage || c->tutorial) return false;
            const auto letters = word_letters(h);
            if (letters.size() != c->current_word.size()) return false;
            for (const assemble_letter* l : letters)
                if (l->image_alpha < 1 || (!l->hit && !l->mt_enable) || l->on_path()) return false;
            return true;
        },
        1500, "word " + std::to_string(stage) + " ready");
}

assemble_letter* loose_letter(Harness& h, char c) {
    for (assemble_letter* l : word_letters(h))
        if (l->my_letter == c && !l->hit) return l;
    return nullptr;
}

assemble_letter_empty* slot_at(Harness& h, int position) {
    for (assemble_letter_empty* s : h.all<assemble_letter_empty>())
        if (s->position == position && !s->fade) return s;
    return nullptr;
}

// Drags a loose letter `c` onto the slot at `position` and lets it settle.
void place(Harness& h, char c, int position) {
    assemble_letter* l = loose_letter(h, c);
    const assemble_letter_empty* s = slot_at(h, position);
    ASSERT_NE(l, nullptr) << c;
    ASSERT_NE(s, nullptr) << position;
    const EntityId id = l->id();
    drag(h, l->x, l->y, s->x, s->y);
    ASSERT_TRUE(h.run_until([&] { return !h.world().get<assemble_letter>(id)->on_path(); }, 200,
                            "the letter in its slot"));
    EXPECT_EQ(h.world().get<assemble_letter>(id)->position, position);
}

// Places every letter still loose, each in the first free slot of its letter.
void finish_word(Harness& h) {
    const std::string word = assemble_ctl()->current_word;
    for (int i = 0; i < static_cast<int>(word.size()); ++i)
        if (slot_at(h, i) && !slot_at(h, i)->occupied)
            place(h, word[static_cast<std::size_t>(i)], i);
}

TEST(Assemble, ThreeWordsByDragsWithTheTutorialAWrongLetterAndAnInterstitial) {
    Harness h;
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    choose_words();
    enter_game(h, "rm_game_assemble", "tutor_assemble", true);
    const EntityId controller = assemble_ctl()->id();
    ASSERT_EQ(assemble_ctl()->current_word, "cat");

    // The tutorial: the hand carries the "c" into its slot; the child's turn begins after it.
    ASSERT_TRUE(wait_for_word(h, 0));
    EXPECT_EQ(slot_at(h, 0), nullptr) << "the hand placed the first letter, its slot is gone";
    EXPECT_EQ(count_of(game_events(h.engine(), group), "2_start"), 0)
        << "not for the hand's letter";

    // A "t" dropped on the "a" slot flies back to where it lay; one dropped far from any slot too.
    assemble_letter* t = loose_letter(h, 't');
    const double tx = t->xstart, ty = t->ystart;
    const EntityId tid = t->id();
    const assemble_letter_empty* a_slot = slot_at(h, 1);
    drag(h, t->x, t->y, a_slot->x - 25, a_slot->y + 10);
    EXPECT_EQ(count_of(game_events(h.engine(), group), "3_letter_fail a_t"), 1);
    EXPECT_FALSE(h.world().get<assemble_letter>(tid)->hit);
    ASSERT_TRUE(h.run_until([&] { return !h.world().get<assemble_letter>(tid)->on_path(); }, 300,
                            "the way back"));
    EXPECT_NEAR(h.world().get<assemble_letter>(tid)->x, tx, 1);
    EXPECT_NEAR(h.world().get<assemble_letter>(tid)->y, ty, 1);
    t = loose_letter(h, 't');
    drag(h, t->x, t->y, 512, 120);
    EXPECT_EQ(count_of(game_events(h.engine(), group), "4_action_fail"), 1);
    ASSERT_TRUE(h.run_until([&] { return !h.world().get<assemble_letter>(tid)->on_path(); }, 300,
                            "the way back"));

    finish_word(h);
    EXPECT_EQ(count_of(game_events(h.engine(), group), "2_start"), 1);
    EXPECT_EQ(count_of(game_events(h.engine(), group), "6_finish"), 1);
    EXPECT_EQ(g().setting.number("tutor_assemble", 1), 1) << "cleared when the hops begin";
    ASSERT_TRUE(wait_for_word(h, 1));
    EXPECT_EQ(g().setting.number("tutor_assemble", 1), 0);
    EXPECT_EQ(read_map(h.save_dir(), "setting.map")["tutor_assemble"], 0);

    // The second word, "apple", is a pan further right; either "p" fits either "p" slot.
    ASSERT_EQ(assemble_ctl()->current_word, "apple");
    EXPECT_GT(slot_at(h, 0)->x, assemble_control::pan);
    place(h, 'p', 2);
    place(h, 'p', 1);
    finish_word(h);

    // After the second word the interstitial comes behind its curtain, and the game goes on.
    ASSERT_TRUE(h.run_until([&] { return h.room() == "rm_inter"; }, 900, "the interstitial"));
    ASSERT_TRUE(h.run_until([&] { return h.room() == "rm_game_assemble"; }, 300, "the return"));
    close_ads(h);
    EXPECT_EQ(assemble_ctl()->id(), controller) << "the same game";
    ASSERT_TRUE(wait_for_word(h, 2));
    ASSERT_EQ(assemble_ctl()->current_word, "zoo");
    finish_word(h);
    ASSERT_TRUE(h.run_until([&] { return assemble_ctl()->stage == 3; }, 900, "the third pan"));
    EXPECT_EQ(words().priority_map.number("apple"), 1.25);

    auto events = game_events(h.engine(), group);
    EXPECT_EQ(count_of(events, "6_finish"), 3);
    EXPECT_EQ(count_of(events, "2_start"), 3);
    EXPECT_GE(count_of(events, "0_hint"), 1);
    EXPECT_EQ(count_of(events, "101_exit_fail"), 0) << "nothing was left, the interstitial neither";

    // The fourth word is left half done by the home button.
    ASSERT_TRUE(h.run_until(
        [&] {
            return h.room() == "rm_game_assemble" && assemble_ctl() &&
                   !assemble_ctl()->current_word.empty() && assemble_ctl()->letters_placed == 0 &&
                   assemble_ctl()->stage == 3;
        },
        900, "the fourth word"));
    events = game_events(h.engine(), group);
    EXPECT_EQ(count_of(events, "100_exit_success"), 3);
    EXPECT_EQ(count_of(events, "102_exit"), 3);
    const btnHome* home = h.find<btnHome>();
    ASSERT_NE(home, nullptr);
    h.tap(home->x, home->y);
    ASSERT_TRUE(h.run_until(
        [&] {
            close_ads(h);
            return h.room() == "rm_menu" && h.count("transition_to_menu_control") == 0;
        },
        900, "the menu"));
    events = game_events(h.engine(), group);
    EXPECT_EQ(count_of(events, "101_exit_fail"), 1);
    EXPECT_EQ(count_of(events, "102_exit"), 4);
    EXPECT_EQ(count_of(events, "1_enter"), 4);
    EXPECT_TRUE(h.error_lines().empty());
}

// Leaving while the character hops over a finished word reports that word as finished.
TEST(Assemble, LeavingAfterAFinishedWordReportsNoFailure) {
    Harness h;
    enter_game(h, "rm_game_assemble", "tutor_assemble", false);
    ASSERT_TRUE(wait_for_word(h, 0));
    finish_word(h);
    ASSERT_TRUE(h.run_until(
        [&] { return h.find<assemble_character>()->state != assemble_character::State::idle; }, 600,
        "the hops"));
    room_goto_ext("rm_menu");
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    const auto events = game_events(h.engine(), group);
    EXPECT_EQ(count_of(events, "101_exit_fail"), 0);
    EXPECT_EQ(count_of(events, "100_exit_success"), 1);
    EXPECT_EQ(count_of(events, "102_exit"), 1);
}

// A child who does nothing is shown, after the hint time, the first free slot's letter carried
// there, with the voice's reminder; the hint comes again after the next idle time.
TEST(Assemble, AnIdleChildIsShownTheNextLetterToPlace) {
    Harness h;
    enter_game(h, "rm_game_assemble", "tutor_assemble", false);
    ASSERT_TRUE(wait_for_word(h, 0));
    ASSERT_TRUE(h.run_until([&] { return h.count("help_hand") > 0; }, seconds(g().help_timer) + 5,
                            "the hint"));
    const auto* hand = h.find<help_hand>();
    const assemble_letter_empty* first = slot_at(h, 0);
    ASSERT_EQ(hand->path_points_array.size(), 4u);
    EXPECT_DOUBLE_EQ(hand->path_points_array[2], first->x);
    EXPECT_DOUBLE_EQ(hand->path_points_array[3], first->y);
    const assemble_letter* carried = loose_letter(h, first->my_letter);
    EXPECT_DOUBLE_EQ(hand->path_points_array[0], carried->x);
    EXPECT_FALSE(hand->object_to_interract.valid()) << "it only shows the way";
    EXPECT_TRUE(h.logged("voice/en/g_clouds_2.ogg"));
    EXPECT_EQ(count_of(game_events(h.engine(), group), "0_hint"), 1);
    h.run_frames(seconds(g().help_timer) + 2);
    EXPECT_EQ(count_of(game_events(h.engine(), group), "0_hint"), 2);
}

// A letter still fading in cannot be picked up; once shown it can.
TEST(Assemble, ALetterFadingInCannotBePickedUp) {
    Harness h;
    enter_game(h, "rm_game_assemble", "tutor_assemble", false);
    ASSERT_TRUE(h.run_until([&] { return !word_letters(h).empty(); }, 200, "the scatter"));
    h.run_frames(2);
    assemble_letter* l = word_letters(h).front();
    ASSERT_LT(l->image_alpha, 1);
    h.touch_down(0, l->x, l->y);
    h.run_frames(1);
    EXPECT_FALSE(l->md);
    h.touch_up(0);
    h.run_frames(20);
    h.touch_down(0, l->x, l->y);
    h.run_frames(1);
    EXPECT_TRUE(l->md);
    h.touch_up(0);
    h.run_frames(1);
}

}  // namespace
}  // namespace lt::test
