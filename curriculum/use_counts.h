#pragma once
// The use counts of "priority.map" and the least-used choice built on them. A higher count means
// a lower priority of being chosen, hence the routines' names. Ties are broken with the engine's
// one random generator.

#include <string>
#include <string_view>
#include <vector>

namespace lt {

// A candidate the map lacks counts this much: it is never chosen.
inline constexpr double missing_use_count = 99999999;
// Counts above this are never chosen either.
inline constexpr double max_use_count = 99999;

// Loads "priority.map"; when it is missing or damaged, creates it with every word and letter at 0
// and saves it.
void load_priority_map();

// One more use of the letter and, with its words, of each of its three words; saves the map.
void decrease_letter_priority(std::string_view letter, bool with_words = true);
// One more use of each word given; saves the map once.
void decrease_word_priority(const std::vector<std::string>& words);

// A least-used letter of the teaching order; with `count_use`, counts one use of it and its words.
// "a" (logged, not counted) when no letter can be chosen.
std::string get_unused_letter(bool count_use = false);

// A least-used word whose length lies in shortest..longest and which holds only letters unless
// `other_characters` allows more ("yo yo", "x-ray"); with `count_use`, counts one use of it.
// "umbrella" (logged, not counted) when no word can be chosen.
std::string get_unused_word(int shortest = 0, int longest = 10, bool other_characters = false,
                            bool count_use = true);

}  // namespace lt
