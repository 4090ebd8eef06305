// The pop-it game played as a child plays it: from the menu's game row, board after board popped
// dome by dome with taps, the interstitial behind its curtain after every third board, the
// tutorial's first pop, the hints, and the room's analytics when the child leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "infinite_games/popit/popit_letter.h"
#include "platform/device/ad_screen.h"
#include "platform/device/ad_service.h"
#include "platform/skeleton/skeleton.h"
#include "services/ads/inter_setup.h"
#include "shell/sound/fsnd.h"
#include "shell/touch/btn_home.h"
#include "tests/infinite_games/popit_fixtures.h"

namespace lt::test {
namespace {

// The child closes an interstitial that is on screen with its close button.
void close_ad_if_shown(Harness& h) {
    if (!h.engine().service<AdService>().interstitial_on_screen()) return;
    const Rect b = h.find<ad_screen>()->close_button();
    const auto [rx, ry] = h.engine().window_to_room(b.x + b.w / 2, b.y + b.h / 2);
    h.tap(rx, ry);
}

TEST(Popit, ThreeBoardsPoppedByTapsBringEachNextBoardAndTheCurtainAfterTheThird) {
    Harness h;
    enter_popit(h, false);
    Timeline t;
    t.attach(h.world());
    std::vector<std::string> letters;
    for (int board = 1; board <= 3; ++board) {
        popit_control* c = popit(h);
        ASSERT_EQ(c->iteration_number, board);
        letters.push_back(c->current_letter);
        ASSERT_GT(c->bubbles_max, 0);
        EXPECT_EQ(h.count("popit_bubble"), c->bubbles_max);
        tap_every_dome(h);
        ASSERT_TRUE(h.run_until([&] { return popit(h)->board_complete(); }, 30, "the last pop"));
        for (const popit_bubble* d : h.all<popit_bubble>()) {
            EXPECT_TRUE(d->blown);
            EXPECT_EQ(d->skeleton()->animation(), "blast_2") << "every dome pops up again";
        }
        EXPECT_EQ(popit(h)->alarm(0), seconds(2)) << "the praise in 2 seconds";
        if (board < 3) {
            ASSERT_TRUE(run_until_next_board(h));
            EXPECT_EQ(h.count("inter_setup"), 0) << "no interstitial after board " << board;
        }
    }
    // After the third board the curtain goes up over the fourth, already built.
    ASSERT_TRUE(h.run_until([&] { return h.room() == rm_inter; }, 600, "the curtain"));
    EXPECT_EQ(t.frame_of("room rm_inter") > 0, true);
    h.run_until(
        [&] {
            close_ad_if_shown(h);
            return h.room() == "rm_game_popit";
        },
        600, "the return from the curtain");
    ASSERT_NE(popit(h), nullptr);
    EXPECT_EQ(popit(h)->iteration_number, 4);
    EXPECT_EQ(h.count("popit_bubble"), popit(h)->bubbles_max);
    EXPECT_EQ(popit(h)->bubbles_tapped, 0);
    letters.push_back(popit(h)->current_letter);
    EXPECT_EQ(std::set<std::string>(letters.begin(), letters.end()).size(), 4u);

    const auto events = popit_events(h);
    const std::vector<std::string> board{"1_enter", "2_start", "3_finish", "100_exit_success",
                                         "102_exit"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), board.begin(), board.end());
    expected.push_back("1_enter");
    EXPECT_EQ(events, expected) << "the curtain is no exit";
    EXPECT_EQ(h.error_lines(), std::vector<std::string>{});
}

// The second and later boards come in under a fade from the finished one; the first does not.
TEST(Popit, LaterBoardsFadeInFromTheLastPicture) {
    HarnessOptions o;
    o.video = VideoMode::Offscreen;
    o.width = 640;
    o.height = 360;
    Harness h(o);
    enter_popit(h, false);
    EXPECT_EQ(h.count("scTrans_f"), 0);
    h.world().perform(popit(h), Event::user(0));
    EXPECT_EQ(h.count("scTrans_f"), 1);
    h.run_until([&] { return h.count("scTrans_f") == 0; }, 12, "the end of the fade");
}

// Boards started one after another (as the board end starts them) draw from the bag.
TEST(Popit, TheBagGivesEveryLetterOnceThenRefillsWithoutTheLetterJustPlayed) {
    Harness h;
    enter_popit(h, false);
    popit_control* c = popit(h);
    std::vector<std::string> shown{c->current_letter};
    for (int board = 2; board <= 52; ++board) {
        if (board == 27) {
            EXPECT_TRUE(c->bag.empty());
        }
        h.world().perform(c, Event::user(0));
        shown.push_back(c->current_letter);
        if (board == 27) {
            EXPECT_EQ(c->bag.size(), 24u) << "a refill of 25, one taken";
        }
    }
    const std::set<std::string> first(shown.begin(), shown.begin() + 26);
    EXPECT_EQ(first.size(), 26u) << "every letter once";
    EXPECT_NE(shown[26], shown[25]) << "the 27th board is not the 26th letter again";
    const std::set<std::string> second(shown.begin() + 26, shown.begin() + 51);
    EXPECT_EQ(second.size(), 25u);
    EXPECT_EQ(second.count(shown[25]), 0u) << "the last letter of a bag misses the next bag";
    EXPECT_NE(shown[51], shown[50]);
    EXPECT_NE(shown, std::vector<std::string>(shown.size(), shown[0]));
    EXPECT_EQ(c->iteration_number, 52);
}

// The board of a letter: its domes from the layout table, red for vowels and blue otherwise.
TEST(Popit, EachLetterHasItsDomesInItsColour) {
    Harness h;
    enter_popit(h, false);
    popit_control* c = popit(h);
    const struct {
        const char* letter;
        int domes;
        const char* skin;
    } cases[] = {{"a", 10, "red"},  {"e", 8, "red"},  {"i", 5, "red"},   {"o", 10, "red"},
                 {"u", 9, "red"},   {"y", 7, "red"},  {"m", 15, "blue"}, {"w", 15, "blue"},
                 {"b", 13, "blue"}, {"x", 9, "blue"}, {"s", 9, "blue"}};
    for (const auto& k : cases) {
        c->bag = {k.letter};
        h.world().perform(c, Event::user(0));
        h.run_frames(1);
        EXPECT_EQ(c->current_letter, k.letter);
        EXPECT_EQ(c->bubbles_max, k.domes) << k.letter;
        const auto domes = popit_domes_in_order();
        ASSERT_EQ(static_cast<int>(domes.size()), k.domes) << k.letter;
        for (const popit_bubble* d : domes) {
            EXPECT_EQ(d->my_skin, k.skin) << k.letter;
            EXPECT_TRUE(d->skeleton()->has_skin(k.skin));
            EXPECT_FALSE(d->pressed);
            EXPECT_EQ(d->depth, -1);
        }
        EXPECT_EQ(domes.front()->x, c->bubbles_pos[0][0].x);
        EXPECT_EQ(domes.front()->y, c->bubbles_pos[0][0].y);
    }
    EXPECT_EQ(h.error_lines(), std::vector<std::string>{});
}

// A press pops a dome once: drawn above the earlier pops while it pops, then counted; quick pops
// while the board squashes do not start the squash again.
TEST(Popit, APopSquashesTheBoardOnceAndIsCountedWhenItEnds) {
    Harness h;
    enter_popit(h, false);
    const auto domes = domes_left();
    ASSERT_GE(domes.size(), 3u);
    const popit_letter* letter = h.find<popit_letter>();
    h.tap(domes[0]->x, domes[0]->y);
    EXPECT_TRUE(domes[0]->pressed);
    EXPECT_FALSE(domes[0]->mt_enable);
    EXPECT_EQ(domes[0]->depth, -3);
    EXPECT_TRUE(letter->scale_bubbles);
    const int step = letter->scale_current_step;
    EXPECT_LT(letter->image_xscale, 1);
    EXPECT_LT(domes[2]->image_xscale, 0.9) << "every dome takes part";
    h.tap(domes[1]->x, domes[1]->y);
    EXPECT_EQ(domes[1]->depth, -4) << "the newest pop is drawn on top";
    EXPECT_EQ(letter->scale_current_step, step + 2) << "the pulse runs on, not again";
    h.tap(domes[0]->x, domes[0]->y);
    h.run_until([&] { return !letter->scale_bubbles; }, 20, "the end of the pulse");
    EXPECT_DOUBLE_EQ(letter->image_xscale, 1);
    EXPECT_DOUBLE_EQ(domes[2]->image_xscale, 0.9);
    h.run_until([&] { return popit(h)->bubbles_tapped == 2; }, 20, "two pops counted");
    EXPECT_TRUE(domes[0]->blown);
    EXPECT_EQ(domes[0]->depth, -1) << "back at its depth";
    EXPECT_FALSE(domes[2]->pressed);
    h.run_frames(10);
    EXPECT_EQ(popit(h)->bubbles_tapped, 2) << "a popped dome does not pop again";
    EXPECT_EQ(popit_events(h), (std::vector<std::string>{"1_enter", "2_start"}));
}

// With "tutor_popit" due the hand pops the first dome after a second and "2_start" waits for the
// child's own first pop; the flag is cleared and saved when the board ends.
TEST(Popit, TheTutorialHandPopsTheFirstDomeOnce) {
    Harness h;
    enter_popit(h, true);
    popit_control* c = popit(h);
    EXPECT_TRUE(c->tutorial);
    const popit_bubble* first = domes_left().front();
    h.run_until([&] { return first->pressed; }, seconds(1) + 20, "the hand's press");
    EXPECT_EQ(h.count("help_hand"), 0) << "the pop stops the hint";
    h.run_until([&] { return c->bubbles_tapped == 1; }, 20, "the demonstration counted");
    EXPECT_EQ(popit_events(h), std::vector<std::string>{"1_enter"});
    tap_every_dome(h);
    h.run_until([&] { return c->board_complete(); }, 30, "the board complete");
    EXPECT_EQ(popit_events(h), (std::vector<std::string>{"1_enter", "2_start", "3_finish"}));
    ASSERT_TRUE(run_until_next_board(h));
    EXPECT_FALSE(c->tutorial);
    EXPECT_EQ(read_map(h.save_dir(), "setting.map")["tutor_popit"], 0);
    h.run_frames(seconds(1) + 20);
    EXPECT_TRUE(domes_left().size() == static_cast<std::size_t>(c->bubbles_max))
        << "no second demonstration";
}

TEST(Popit, ATutorialPressDoesNothingOnceTheChildHasPopped) {
    Harness h;
    enter_popit(h, true);
    const auto domes = domes_left();
    h.tap(domes[1]->x, domes[1]->y);
    h.run_until([&] { return popit(h)->bubbles_tapped == 1; }, 30, "the child's pop");
    h.run_frames(seconds(1));
    EXPECT_FALSE(domes[0]->pressed);
    EXPECT_EQ(h.count("help_hand"), 0);
}

// Eight seconds without a pop: the hint line and a hand over the first raised dome, which it does
// not press; again every eight seconds.
TEST(Popit, AnIdleChildGetsAHintEveryEightSeconds) {
    Harness h;
    enter_popit(h, false);
    const auto domes = domes_left();
    h.tap(domes[0]->x, domes[0]->y);
    h.run_until([&] { return popit(h)->bubbles_tapped == 1; }, 30, "a pop");
    const int wait = popit(h)->alarm(10);
    EXPECT_EQ(wait, seconds(8));
    h.run_frames(wait + 1);
    ASSERT_EQ(h.count("help_hand"), 1);
    const Entity* hand = h.world().all("help_hand").front();
    EXPECT_EQ(hand->x, domes[1]->x);
    EXPECT_EQ(hand->y, domes[1]->y);
    EXPECT_TRUE(h.world().get<fsnd>(popit(h)->help_snd));
    EXPECT_EQ(h.world().get<fsnd>(popit(h)->help_snd)->name, "g_pop_it_2");
    h.run_frames(60);
    EXPECT_FALSE(domes[1]->pressed) << "the hand only shows";
    EXPECT_EQ(popit(h)->alarm(10), seconds(8) - 61) << "armed again";
    h.tap(domes[1]->x, domes[1]->y);
    EXPECT_EQ(h.count("help_hand"), 0);
    EXPECT_FALSE(h.world().get<fsnd>(popit(h)->help_snd) &&
                 h.engine().audio().is_playing(h.world().get<fsnd>(popit(h)->help_snd)->sound))
        << "the hint line is silenced";
}

// The child leaves with the home button: an unfinished board is a failure; a finished one whose
// praise has not ended yet is not.
TEST(Popit, LeavingReportsAFailureOnlyForAnUnfinishedBoard) {
    for (const bool finished : {false, true}) {
        Harness h;
        enter_popit(h, false);
        if (finished) {
            tap_every_dome(h);
            h.run_until([&] { return popit(h)->board_complete(); }, 30, "the board complete");
        } else {
            h.tap(domes_left().front()->x, domes_left().front()->y);
        }
        const btnHome* home = h.find<btnHome>();
        h.tap(home->x, home->y);
        ASSERT_TRUE(run_until_settled(h, "rm_menu", 600));
        const auto events = popit_events(h);
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2], finished ? "100_exit_success" : "101_exit_fail");
        EXPECT_EQ(events.back(), "102_exit");
        EXPECT_EQ(std::count(events.begin(), events.end(), "102_exit"), 1);
    }
}

}  // namespace
}  // namespace lt::test
