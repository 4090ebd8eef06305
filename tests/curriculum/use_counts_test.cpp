// Use counts and the least-used choice: the tables and the first "priority.map", uniform choice
// among the least used, the filters of the word choice, counting, the fallbacks, and damaged or
// outdated count files.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "curriculum/use_counts.h"
#include "curriculum/words.h"
#include "shell/settings/settings.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {
namespace {

std::vector<std::string> table_letters() {
    return {letters_order.begin(), letters_order.end()};
}

std::vector<std::string> table_words() {
    const auto words = distinct_words();
    return {words.begin(), words.end()};
}

// Every count 0, as a first launch makes it.
nlohmann::json fresh_counts() {
    nlohmann::json m = nlohmann::json::object();
    for (const auto& w : table_words()) m[w] = 0;
    for (const auto& l : table_letters()) m[l] = 0;
    return m;
}

// The game with these counts saved by an earlier run, settled in the main menu.
struct StartedWith {
    Harness h;
    explicit StartedWith(const nlohmann::json& counts) : h(HarnessOptions{.start = false}) {
        write_map(h.save_dir(), "priority.map", counts);
        h.engine().start(first_room);
        h.run_until_room("rm_menu");
    }
};

// Draws `n` times and tallies the answers.
std::map<std::string, int> tally(int n, const std::function<std::string()>& draw) {
    std::map<std::string, int> seen;
    for (int i = 0; i < n; ++i) ++seen[draw()];
    return seen;
}

// Pearson's chi-square of the tallies against a uniform spread over `expected_keys`.
double chi_square(const std::map<std::string, int>& seen, const std::set<std::string>& keys,
                  int n) {
    const double e = static_cast<double>(n) / keys.size();
    double x2 = 0;
    for (const auto& k : keys) {
        auto it = seen.find(k);
        const double o = it == seen.end() ? 0 : it->second;
        x2 += (o - e) * (o - e) / e;
    }
    return x2;
}

TEST(Words, TheTablesAndTheFirstCountFileHoldEveryWordAndLetter) {
    Harness h;
    h.run_until_room("rm_menu");
    EXPECT_EQ(g().letters_order, table_letters()) << "the game and the asset generator agree";
    const Words& w = words();
    EXPECT_EQ(w.words_array, table_words());
    ASSERT_EQ(w.words_array.size(), 77u);
    EXPECT_EQ(std::count(w.words_array.begin(), w.words_array.end(), "box"), 1);
    EXPECT_LT(
        std::find(w.words_array.begin(), w.words_array.end(), "box") - w.words_array.begin(),
        std::find(w.words_array.begin(), w.words_array.end(), "ladder") - w.words_array.begin())
        << "\"box\" stands under \"o\", where it first occurs";
    ASSERT_EQ(w.words_for_letter_map.size(), 26u);
    EXPECT_EQ(get_words_for_letter("u"), (LetterWordList{"umbrella", "duck", "cup"}));
    EXPECT_EQ(get_words_for_letter("x"), (LetterWordList{"x-ray", "fox", "box"}));
    EXPECT_EQ(read_map(h.save_dir(), "priority.map"), fresh_counts());
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(Words, LookupsOutsideTheTableFallBack) {
    Harness h;
    h.run_until_room("rm_menu");
    for (const char* bad : {"", "A", "ab", "1"}) {
        EXPECT_EQ(get_words_for_letter(bad), (LetterWordList{"apple", "ant", "arrow"})) << bad;
        EXPECT_TRUE(h.logged("ERROR scr get_words_for_letter result : " + std::string(bad) +
                             " : undefined"));
    }
    std::string vowels;
    for (const auto& l : table_letters())
        if (is_vowel_letter(l)) vowels += l;
    EXPECT_EQ(vowels, "aieouy");
    EXPECT_FALSE(is_vowel_letter("ai"));
}

TEST(LeastUsed, TiesAreChosenUniformlyAndAMoreUsedOneNever) {
    // Six letters at the least count, the last of the order among them; more-used letters
    // before (the first of the order is listed as the least so far, then left out), between and
    // after them.
    nlohmann::json counts = fresh_counts();
    const std::set<std::string> least{"s", "t", "h", "d", "q", "x"};
    int i = 0;
    for (const auto& l : table_letters()) counts[l] = least.count(l) ? 1 : 2 + (i++ % 3);
    StartedWith run(counts);
    constexpr int n = 6000;
    const auto seen = tally(n, [] { return get_unused_letter(); });
    for (const auto& [letter, times] : seen) EXPECT_TRUE(least.count(letter)) << letter;
    EXPECT_EQ(seen.size(), least.size());
    // 20.5 is the 0.1 % point of chi-square with five degrees of freedom.
    EXPECT_LT(chi_square(seen, least, n), 20.5);
    EXPECT_EQ(read_map(run.h.save_dir(), "priority.map"), counts) << "nothing was counted";

    // Words: only those of the least count among the ones the filters let through.
    nlohmann::json word_counts = fresh_counts();
    for (const auto& w : table_words()) word_counts[w] = 5;
    const std::set<std::string> rare{"tiger", "snake", "zebra", "yacht", "x-ray", "umbrella"};
    for (const auto& w : rare) word_counts[w] = 4;
    word_counts["ant"] = 0;  // fewer uses, but too short
    // "apple", the first five-letter word, is more used: listed as the least so far, left out.
    words().priority_map.assign(word_counts);
    const std::set<std::string> five_letters{"tiger", "snake", "zebra", "yacht"};
    const auto words_seen = tally(n, [] { return get_unused_word(5, 5, false, false); });
    for (const auto& [word, times] : words_seen) EXPECT_TRUE(five_letters.count(word)) << word;
    EXPECT_LT(chi_square(words_seen, five_letters, n), 16.3) << "three degrees of freedom";
}

TEST(LeastUsed, CountingTheChoiceGoesThroughEveryCandidateBeforeAnyTwice) {
    struct Case {
        int shortest, longest;
        bool other_characters;
    };
    Harness h;
    h.run_until_room("rm_menu");
    for (const Case& c : {Case{5, 10, false}, Case{2, 5, false}, Case{0, 10, true}}) {
        SCOPED_TRACE(std::to_string(c.shortest) + ".." + std::to_string(c.longest) +
                     (c.other_characters ? " with other characters" : ""));
        words().priority_map.assign(fresh_counts());
        std::multiset<std::string> expected;
        for (const auto& w : table_words()) {
            const bool letters =
                std::all_of(w.begin(), w.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
            const int len = static_cast<int>(w.size());
            if ((letters || c.other_characters) && len >= c.shortest && len <= c.longest)
                expected.insert(w);
        }
        ASSERT_FALSE(expected.empty());
        // Two rounds: each candidate once per round.
        for (int round = 1; round <= 2; ++round) {
            std::multiset<std::string> drawn;
            for (std::size_t k = 0; k < expected.size(); ++k)
                drawn.insert(get_unused_word(c.shortest, c.longest, c.other_characters));
            EXPECT_EQ(drawn, expected) << "round " << round;
        }
        const auto saved = read_map(h.save_dir(), "priority.map");
        for (const auto& w : table_words()) EXPECT_EQ(saved[w], expected.count(w) ? 2 : 0) << w;
    }
    EXPECT_EQ(words().priority_map.number("umbrella"), 2) << "eight letters, in 0..10";

    // Letters count themselves and their three words.
    words().priority_map.assign(fresh_counts());
    std::set<std::string> letters;
    for (int k = 0; k < 26; ++k) letters.insert(get_unused_letter(true));
    EXPECT_EQ(letters.size(), 26u);
    const auto saved = read_map(h.save_dir(), "priority.map");
    for (const auto& l : table_letters()) EXPECT_EQ(saved[l], 1) << l;
    EXPECT_EQ(saved["box"], 2) << "under \"o\" and under \"x\"";
    EXPECT_EQ(saved["apple"], 1);
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(LeastUsed, WithNothingToChooseTheFallbacksAreLoggedAndNotCounted) {
    nlohmann::json counts = fresh_counts();
    for (const auto& l : table_letters()) counts[l] = 100000;
    StartedWith run(counts);
    EXPECT_EQ(get_unused_letter(true), "a");
    EXPECT_TRUE(run.h.logged("no letter to choose"));
    EXPECT_EQ(get_unused_word(9, 10), "umbrella") << "no word has nine or ten letters";
    EXPECT_EQ(get_unused_word(6, 4), "umbrella");
    EXPECT_EQ(run.h.error_lines().size(), 3u);
    EXPECT_EQ(read_map(run.h.save_dir(), "priority.map"), counts);
}

TEST(LeastUsed, AWordTheCountFileLacksTakesPartOnceCounted) {
    // A count file from an earlier word list: no "zoo", and "zoom", which the table lacks.
    nlohmann::json counts = fresh_counts();
    for (const auto& w : table_words()) counts[w] = 1;
    counts.erase("zoo");
    counts["zoom"] = 0;
    StartedWith run(counts);
    auto three = [] { return get_unused_word(3, 3, false, false); };
    EXPECT_EQ(tally(300, three).count("zoo"), 0u) << "a word without a count is never chosen";
    EXPECT_FALSE(read_map(run.h.save_dir(), "priority.map").contains("zoo"))
        << "the file is not completed";

    decrease_word_priority({"zoo"});
    EXPECT_TRUE(run.h.logged("ERROR scr decrease_word_priority no such word in map : zoo"));
    EXPECT_EQ(read_map(run.h.save_dir(), "priority.map")["zoo"], 1);
    EXPECT_GT(tally(300, three)["zoo"], 0);
    decrease_letter_priority("z", false);
    EXPECT_EQ(read_map(run.h.save_dir(), "priority.map")["z"], 1);
    EXPECT_EQ(read_map(run.h.save_dir(), "priority.map")["zoo"], 1) << "the letter alone";
}

TEST(LeastUsed, ADamagedCountFileIsReplacedWithoutTouchingTheOtherMaps) {
    for (const std::string& bytes :
         {std::string("garbage\x01\xff"), std::string(""), std::string("LTMAP 1 00000000 2\n{}")}) {
        SCOPED_TRACE(std::to_string(bytes.size()) + " bytes");
        HarnessOptions o;
        o.start = false;
        Harness h(o);
        auto setting = setting_defaults();
        setting["run"] = 3;
        setting["lang"] = "en";
        write_map(h.save_dir(), "setting.map", setting);
        const nlohmann::json progress = {{"a", 1}, {"s", 1}, {"last_letter", "t"}};
        write_map(h.save_dir(), "progress.map", progress);
        std::ofstream(h.save_dir() / "priority.map", std::ios::binary) << bytes;
        h.engine().start(first_room);
        ASSERT_TRUE(h.run_until_room("rm_menu"));
        EXPECT_TRUE(h.logged("priority.map is damaged"));
        EXPECT_EQ(read_map(h.save_dir(), "priority.map"), fresh_counts());
        EXPECT_EQ(read_map(h.save_dir(), "progress.map"), progress);
        EXPECT_EQ(read_map(h.save_dir(), "setting.map")["run"], 4);
        EXPECT_EQ(g().current_letter, "t");
    }
}

}  // namespace
}  // namespace lt::test
