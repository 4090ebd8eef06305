#pragma once
// The word tables of a run: every letter's three picture words and the list of distinct words,
// built from the word table, with the use counts of "priority.map" beside them. One per engine.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "curriculum/word_table.h"
#include "platform/runtime/engine.h"
#include "shell/settings/saved_map.h"

namespace lt {

// A letter's three words; the first is its main picture word.
using LetterWordList = std::array<std::string, words_per_letter>;

struct Words : EngineService {
    explicit Words(Engine&) {}

    bool built = false;                    // words_array and words_for_letter_map are filled
    std::vector<std::string> words_array;  // the 77 distinct words, first occurrence in order
    std::map<std::string, LetterWordList, std::less<>> words_for_letter_map;
    // Use counts of every word and letter; the least used is chosen next.
    SavedMap priority_map{"priority.map"};
    bool priority_loaded = false;
};

// The running engine's word tables.
Words& words();

// Builds the word tables when they are not built yet, then loads the use counts when they are not
// loaded yet. Start-up calls it once.
void init_words();

// The letter's three words; for anything that is not one of the 26 letters the error is logged and
// the words of "a" stand in.
LetterWordList get_words_for_letter(std::string_view letter);

// True for "a", "e", "i", "o", "u" and "y".
bool is_vowel_letter(std::string_view letter);

}  // namespace lt
