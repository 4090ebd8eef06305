#include "curriculum/word_table.h"

#include <algorithm>

namespace lt {

const std::array<std::string_view, letter_count> letters_order = {
    "a", "s", "t", "i", "p", "n", "c", "k", "e", "h", "r", "m", "d",
    "g", "o", "l", "f", "w", "q", "u", "b", "j", "z", "v", "y", "x",
};

const std::array<LetterWords, letter_count> words_for_letter_table = {{
    {"a", {"apple", "ant", "arrow"}},     {"s", {"sock", "snake", "sun"}},
    {"t", {"toy", "tiger", "tomato"}},    {"i", {"ink", "insect", "igloo"}},
    {"p", {"pizza", "panda", "pencil"}},  {"n", {"nut", "nest", "nail"}},
    {"c", {"carrot", "cat", "cloud"}},    {"k", {"key", "kite", "koala"}},
    {"e", {"egg", "pen", "bed"}},         {"h", {"hat", "horse", "hippo"}},
    {"r", {"rose", "rainbow", "robot"}},  {"m", {"milk", "mask", "moon"}},
    {"d", {"doll", "dog", "drum"}},       {"g", {"gold", "goose", "goat"}},
    {"o", {"orchid", "box", "boat"}},     {"l", {"ladder", "lion", "lamp"}},
    {"f", {"fish", "flower", "frog"}},    {"w", {"wand", "wolf", "wheel"}},
    {"q", {"quilt", "queen", "squid"}},   {"u", {"umbrella", "duck", "cup"}},
    {"b", {"ball", "banana", "book"}},    {"j", {"jelly", "jewel", "jam"}},
    {"z", {"zipper", "zebra", "zoo"}},    {"v", {"vase", "volcano", "beaver"}},
    {"y", {"yacht", "yoghurt", "yo yo"}}, {"x", {"x-ray", "fox", "box"}},
}};

const std::array<std::string_view, words_per_letter>* words_for_letter(std::string_view letter) {
    for (const auto& entry : words_for_letter_table)
        if (entry.letter == letter) return &entry.words;
    return nullptr;
}

std::vector<std::string_view> distinct_words() {
    std::vector<std::string_view> words;
    for (const auto& entry : words_for_letter_table)
        for (auto word : entry.words)
            if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    return words;
}

}  // namespace lt
