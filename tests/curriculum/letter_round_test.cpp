// The letter round and the letter progress: the walk through the four games, the round's end
// (counts, progress, the next letter, back to tracing, an interstitial), the next letter in every
// state of the progress, a damaged progress file and progress across a relaunch.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "curriculum/letter_progress.h"
#include "curriculum/letter_round.h"
#include "curriculum/words.h"
#include "services/analytics/metrics.h"
#include "shell/hooks.h"
#include "shell/rooms/room_change.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {
namespace {

const std::vector<std::string> order{"a", "s", "t", "i", "p", "n", "c", "k", "e",
                                     "h", "r", "m", "d", "g", "o", "l", "f", "w",
                                     "q", "u", "b", "j", "z", "v", "y", "x"};

// Interstitial requests as the round makes them: the arguments and the room being entered.
struct InterRequest {
    bool curtain;
    EntityId callback_obj;
    int callback_event;
    std::string room_next;
};

// Enters the platformer, the last game of the round, and waits for it.
void enter_platformer(Harness& h) {
    room_goto_ext("rm_game_platformer");
    ASSERT_TRUE(run_until_settled(h, "rm_game_platformer"));
}

// Every letter of `done` finished, the rest open.
void set_progress(const std::set<std::string>& done) {
    for (const auto& l : order) g().progress.set(l, done.count(l) ? 1 : 0);
}

std::set<std::string> all_but(const std::set<std::string>& open) {
    std::set<std::string> done;
    for (const auto& l : order)
        if (!open.count(l)) done.insert(l);
    return done;
}

TEST(LetterRound, NextGameWalksTheFourGamesAndEndsTheRound) {
    Harness h;
    h.run_until_room("rm_menu");
    std::vector<InterRequest> requests;
    hooks().show_inter = [&](bool curtain, EntityId obj, int ev) {
        requests.push_back({curtain, obj, ev, g().room_next_});
        return true;
    };
    next_game();
    h.run_frames(5);
    EXPECT_EQ(h.room(), "rm_menu") << "nothing happens outside the round";
    room_goto_ext("rm_game_tracing");
    h.run_until_room("rm_game_tracing");
    for (const char* room : {"rm_game_find_woods", "rm_game_bridge", "rm_game_platformer"}) {
        next_game();
        EXPECT_EQ(g().room_next_, room);
        EXPECT_TRUE(h.run_until_room(room, 5));
    }
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(read_map(h.save_dir(), "priority.map")["a"], 0) << "nothing is counted on the way";

    ASSERT_EQ(g().current_letter, "a");
    ASSERT_EQ(metrics().metrics_level_enter_source, "letter_play");
    next_game();
    EXPECT_EQ(g().current_letter, "s");
    EXPECT_EQ(metrics().metrics_level_enter_source, "letter_round");
    EXPECT_EQ(g().room_next_, "rm_game_tracing");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].curtain);
    EXPECT_FALSE(requests[0].callback_obj.valid());
    EXPECT_EQ(requests[0].callback_event, -1);
    EXPECT_EQ(requests[0].room_next, "rm_game_tracing") << "asked after the room change";
    EXPECT_TRUE(run_until_settled(h, "rm_game_tracing"));

    const auto counts = read_map(h.save_dir(), "priority.map");
    for (const auto& [key, value] : counts.items()) {
        const bool used = key == "a" || key == "apple" || key == "ant" || key == "arrow";
        EXPECT_EQ(value, used ? 1 : 0) << key;
    }
    const auto progress = read_map(h.save_dir(), "progress.map");
    EXPECT_EQ(progress["a"], 1);
    EXPECT_EQ(progress["s"], 0);
    EXPECT_EQ(progress["last_letter"], "s");
    EXPECT_TRUE(get_level_progress("a"));
    EXPECT_FALSE(is_all_letters_completed());
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(LetterRound, TheNextLetterFollowsTheProgress) {
    struct Case {
        const char* what;
        std::set<std::string> done;  // before the round's end
        const char* letter;          // the round that ends
        const char* next;
    };
    const std::vector<Case> cases = {
        {"a first round", {}, "a", "s"},
        {"from the letter map, the next open one", {}, "z", "v"},
        {"open ones before it only", all_but({"s", "t", "z"}), "z", "s"},
        {"the last of the order, others open", {"a"}, "x", "s"},
        {"the last open letter at the end of the order", all_but({"x"}), "x", "a"},
        {"the last open letter inside the order", all_but({"k"}), "k", "e"},
        {"all done, replaying one", all_but({}), "k", "e"},
        {"all done, replaying the last", all_but({}), "x", "a"},
        {"all done, replaying the first", all_but({}), "a", "s"},
    };
    Harness h;
    h.run_until_room("rm_menu");
    hooks().show_inter = [](bool, EntityId, int) { return true; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter_platformer(h);
        set_progress(c.done);
        g().current_letter = c.letter;
        next_game();
        EXPECT_EQ(g().current_letter, c.next);
        ASSERT_TRUE(run_until_settled(h, "rm_game_tracing"));
        const auto progress = read_map(h.save_dir(), "progress.map");
        EXPECT_EQ(progress["last_letter"], c.next);
        for (const auto& l : order)
            EXPECT_EQ(progress[l], c.done.count(l) || l == c.letter ? 1 : 0) << l;
    }
}

TEST(LetterProgress, TheNextLetterFromAnyStart) {
    Harness h;
    h.run_until_room("rm_menu");
    set_progress({"a", "s", "t"});
    EXPECT_EQ(get_next_letter("a"), "i");
    EXPECT_EQ(get_next_letter("p"), "p");
    EXPECT_EQ(get_next_letter("?"), "i") << "a start outside the order starts from the first";
    g().progress.set("last_letter", "n");
    EXPECT_EQ(get_next_letter(), "n");
    set_progress(all_but({}));
    EXPECT_TRUE(is_all_letters_completed());
    EXPECT_EQ(get_next_letter(""), "s");
    EXPECT_EQ(get_letter_room("q"), "rm_menu");

    // A progress value that is missing or no number counts as not finished.
    set_progress({});
    g().progress.set("a", "yes");
    g().progress.set("s", nlohmann::json());
    g().progress.assign([] {
        auto m = g().progress.data();
        m.erase("t");
        return m;
    }());
    EXPECT_FALSE(get_level_progress("a"));
    EXPECT_FALSE(get_level_progress("t"));
    EXPECT_EQ(get_next_letter("a"), "a");
    EXPECT_FALSE(get_level_progress("last_letter"));
    EXPECT_TRUE(h.logged("scr check_level_progress: invalid argument : last_letter"));
    EXPECT_TRUE(h.logged("Error : scr check_level_progress : invalid argument : last_letter"));
}

TEST(LetterProgress, ADamagedProgressFileStartsOverWithoutTouchingTheCounts) {
    HarnessOptions o;
    o.start = false;
    Harness h(o);
    nlohmann::json counts = nlohmann::json::object();
    for (auto w : distinct_words()) counts[std::string(w)] = 2;
    for (const auto& l : order) counts[l] = 3;
    write_map(h.save_dir(), "priority.map", counts);
    std::ofstream(h.save_dir() / "progress.map", std::ios::binary) << "LTMAP 1 0000 5\n{\"a\":";
    h.engine().start(first_room);
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    EXPECT_TRUE(h.logged("progress.map is damaged"));
    EXPECT_EQ(g().current_letter, "a");
    const auto progress = read_map(h.save_dir(), "progress.map");
    EXPECT_EQ(progress.size(), 27u);
    EXPECT_EQ(progress["last_letter"], "a");
    EXPECT_EQ(read_map(h.save_dir(), "priority.map"), counts);
}

TEST(LetterProgress, SurvivesARelaunch) {
    Harness h;
    h.run_until_room("rm_menu");
    hooks().show_inter = [](bool, EntityId, int) { return true; };
    for (const char* letter : {"a", "s"}) {
        enter_platformer(h);
        ASSERT_EQ(g().current_letter, letter);
        next_game();
        ASSERT_TRUE(run_until_settled(h, "rm_game_tracing"));
    }
    h.restart();
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    EXPECT_EQ(g().current_letter, "t");
    EXPECT_TRUE(get_level_progress("a"));
    EXPECT_TRUE(get_level_progress("s"));
    EXPECT_FALSE(get_level_progress("t"));
    EXPECT_EQ(words().priority_map.number("a"), 1);
    EXPECT_EQ(words().priority_map.number("sock"), 1);
    EXPECT_EQ(words().priority_map.number("toy"), 0);
    EXPECT_EQ(g().run_count, 2);

    // The letter map may finish a letter out of order; the relaunch continues after it.
    hooks().show_inter = [](bool, EntityId, int) { return true; };
    enter_platformer(h);
    g().current_letter = "q";
    next_game();
    ASSERT_TRUE(run_until_settled(h, "rm_game_tracing"));
    h.restart();
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    EXPECT_EQ(g().current_letter, "u");
    EXPECT_TRUE(h.error_lines().empty());
}

}  // namespace
}  // namespace lt::test
