#include "curriculum/words.h"

#include <algorithm>

#include "curriculum/use_counts.h"
#include "shell/globals.h"
#include "shell/logging.h"

namespace lt {

Words& words() {
    return engine().service<Words>();
}

void init_words() {
    Words& w = words();
    if (!w.built) {
        w.words_for_letter_map.clear();
        for (const auto& entry : words_for_letter_table) {
            LetterWordList& list = w.words_for_letter_map[std::string(entry.letter)];
            for (int i = 0; i < words_per_letter; ++i) list[i] = entry.words[i];
        }
        // Read letter by letter in teaching order; a word met again ("box") stands once.
        w.words_array.clear();
        for (const std::string& letter : g().letters_order) {
            auto it = w.words_for_letter_map.find(letter);
            if (it == w.words_for_letter_map.end()) continue;
            for (const std::string& word : it->second)
                if (std::find(w.words_array.begin(), w.words_array.end(), word) ==
                    w.words_array.end())
                    w.words_array.push_back(word);
        }
        w.built = true;
    }
    if (!w.priority_loaded) load_priority_map();
}

LetterWordList get_words_for_letter(std::string_view letter) {
    const Words& w = words();
    auto it = w.words_for_letter_map.find(letter);
    if (it != w.words_for_letter_map.end()) return it->second;
    logging(log_error,
            "ERROR scr get_words_for_letter result : " + std::string(letter) + " : undefined");
    return {"apple", "ant", "arrow"};
}

bool is_vowel_letter(std::string_view letter) {
    return letter == "a" || letter == "e" || letter == "i" || letter == "o" || letter == "u" ||
           letter == "y";
}

}  // namespace lt
