#pragma once
// The built-in content of the letter rounds: the 26 letters in teaching order and the three
// English picture words of each letter. Plain data with no dependencies: the game's word logic and
// the asset generator (voice lines and pictures) both read it.

#include <array>
#include <string_view>
#include <vector>

namespace lt {

inline constexpr int letter_count = 26;
inline constexpr int words_per_letter = 3;

// The teaching order; a letter's index 0..25 is its place here.
extern const std::array<std::string_view, letter_count> letters_order;

struct LetterWords {
    std::string_view letter;
    std::array<std::string_view, words_per_letter> words;  // the first is the main picture word
};

// One entry per letter, in teaching order.
extern const std::array<LetterWords, letter_count> words_for_letter_table;

// The three words of a letter; null for anything that is not one of the 26 letters.
const std::array<std::string_view, words_per_letter>* words_for_letter(std::string_view letter);

// Every distinct word, in the order it first occurs when the table is read in teaching order
// (77 words: "box" stands once, under "o").
std::vector<std::string_view> distinct_words();

}  // namespace lt
