// Voice lines: each of the seven language folders holds every line the game plays (every letter,
// every word of the word table, every instruction and praise line), and every line is audible and
// short.

#include <gtest/gtest.h>

#include <set>

#include "curriculum/word_table.h"
#include "tests/assets/asset_files.h"

namespace lt::test {
namespace {

const char* const languages[] = {"ru", "es", "de", "pt", "tr", "fr", "en"};

// The instruction and praise lines the games play, by name and count.
std::vector<std::string> instruction_lines() {
    const std::pair<const char*, int> numbered[] = {
        {"inspiration_", 9}, {"g_write_", 6},    {"g_write_tutor_", 5},   {"g_baloons_", 5},
        {"g_bugs_", 2},      {"g_bridges_", 3},  {"g_bridges_tutor_", 2}, {"g_race_", 4},
        {"g_clouds_", 2},    {"g_coloring_", 4}, {"g_pop_it_", 2},        {"g_bath_", 5},
    };
    std::vector<std::string> lines;
    for (const auto& [prefix, n] : numbered)
        for (int i = 1; i <= n; ++i) lines.push_back(prefix + std::to_string(i));
    for (const char* l : {"g_platformer_1", "g_platformer_2", "g_platformer_7", "g_platformer_8"})
        lines.push_back(l);
    return lines;
}

std::vector<std::string> every_line() {
    std::vector<std::string> lines = instruction_lines();
    for (auto letter : letters_order) lines.push_back("gc_en_" + std::string(letter));
    for (auto word : distinct_words()) lines.push_back("g_word_" + std::string(word));
    return lines;
}

TEST(Voice, TheWordTableHasItsShape) {
    EXPECT_EQ(distinct_words().size(), 77u);
    std::set<std::string_view> letters(letters_order.begin(), letters_order.end());
    EXPECT_EQ(letters.size(), 26u);
    for (const auto& entry : words_for_letter_table) EXPECT_TRUE(letters.count(entry.letter));
    ASSERT_NE(words_for_letter("o"), nullptr);
    EXPECT_EQ((*words_for_letter("o"))[1], "box");
    EXPECT_EQ(words_for_letter("ab"), nullptr);
}

TEST(Voice, EveryFolderHoldsEveryLine) {
    const auto lines = every_line();
    EXPECT_EQ(lines.size(), 53u + 26u + 77u);
    for (const char* lang : languages)
        for (const auto& line : lines)
            EXPECT_TRUE(
                std::filesystem::is_regular_file(asset_dir() / "voice" / lang / (line + ".ogg")))
                << lang << "/" << line;
}

TEST(Voice, EveryLineIsAudibleAndShort) {
    int checked = 0;
    for (const char* lang : languages)
        for (const auto& line : every_line()) {
            const auto file = asset_dir() / "voice" / lang / (line + ".ogg");
            if (!std::filesystem::exists(file)) continue;  // reported by the test above
            const DecodedOgg d = decode_ogg(file);
            ASSERT_TRUE(d.ok) << file << ": " << d.error;
            EXPECT_LT(d.seconds, 5.0) << file;
            EXPECT_GT(d.seconds, 0.15) << file;
            EXPECT_GT(d.peak, 0.3) << file << " is too quiet";
            EXPECT_GT(d.rms, 0.03) << file << " is nearly silent";
            ++checked;
        }
    EXPECT_EQ(checked, 7 * (53 + 26 + 77));
}

TEST(Voice, InstructionsAreSpokenInTheFoldersLanguage) {
    // The same English letter in every folder; different speech for an instruction.
    const DecodedOgg en = decode_ogg(asset_dir() / "voice/en/inspiration_1.ogg");
    const DecodedOgg ru = decode_ogg(asset_dir() / "voice/ru/inspiration_1.ogg");
    ASSERT_TRUE(en.ok && ru.ok);
    EXPECT_NE(en.seconds, ru.seconds);
    const DecodedOgg a_en = decode_ogg(asset_dir() / "voice/en/gc_en_a.ogg");
    const DecodedOgg a_tr = decode_ogg(asset_dir() / "voice/tr/gc_en_a.ogg");
    ASSERT_TRUE(a_en.ok && a_tr.ok);
    EXPECT_EQ(a_en.seconds, a_tr.seconds);
}

}  // namespace
}  // namespace lt::test
