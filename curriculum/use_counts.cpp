#include "curriculum/use_counts.h"

#include <algorithm>
#include <cctype>

#include "curriculum/words.h"
#include "shell/globals.h"
#include "shell/logging.h"

namespace lt {

namespace {

struct Candidate {
    const std::string* name;
    double count;
};

// The least-used of the candidates, ties uniformly at random; null when every candidate is
// missing from the map or used more than max_use_count times.
const std::string* least_used(const std::vector<const std::string*>& candidates) {
    const SavedMap& map = words().priority_map;
    // A candidate is listed when it is at most as used as every one listed before it; the pool
    // is then the listed ones at the final minimum.
    double minimum = max_use_count;
    std::vector<Candidate> listed;
    for (const std::string* name : candidates) {
        const double count = map.number(*name, missing_use_count);
        if (count <= minimum) {
            listed.push_back({name, count});
            minimum = count;
        }
    }
    std::vector<const std::string*> pool;
    for (const Candidate& c : listed)
        if (c.count <= minimum) pool.push_back(c.name);
    if (pool.empty()) return nullptr;
    return engine().random().choose(pool);
}

bool letters_only(const std::string& word) {
    return std::all_of(word.begin(), word.end(),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

// Adds one use to the key; a key the map lacks starts from 0 after `complaint` is logged.
void add_use(SavedMap& map, const std::string& key, const std::string& complaint) {
    if (!map.has(key)) logging(log_error, complaint + key);
    map.set(key, map.number(key, 0) + 1);
}

}  // namespace

void load_priority_map() {
    Words& w = words();
    w.priority_loaded = true;
    if (w.priority_map.load()) return;
    nlohmann::json counts = nlohmann::json::object();
    for (const std::string& word : w.words_array) counts[word] = 0;
    for (const std::string& letter : g().letters_order) counts[letter] = 0;
    w.priority_map.assign(std::move(counts));
    w.priority_map.save();
}

void decrease_letter_priority(std::string_view letter, bool with_words) {
    SavedMap& map = words().priority_map;
    add_use(map, std::string(letter),
            "ERROR scr decrease_letter_priority no such letter in map : ");
    if (!with_words) {
        map.save();
        return;
    }
    const LetterWordList list = get_words_for_letter(letter);
    decrease_word_priority({list.begin(), list.end()});
}

void decrease_word_priority(const std::vector<std::string>& words_used) {
    SavedMap& map = words().priority_map;
    for (const std::string& word : words_used)
        add_use(map, word, "ERROR scr decrease_word_priority no such word in map : ");
    map.save();
}

std::string get_unused_letter(bool count_use) {
    std::vector<const std::string*> candidates;
    for (const std::string& letter : g().letters_order) candidates.push_back(&letter);
    const std::string* chosen = least_used(candidates);
    if (!chosen) {
        logging(log_error, "scr get_unused_letter: no letter to choose; \"a\" stands in");
        return "a";
    }
    const std::string letter = *chosen;
    if (count_use) decrease_letter_priority(letter, true);
    return letter;
}

std::string get_unused_word(int shortest, int longest, bool other_characters, bool count_use) {
    std::vector<const std::string*> candidates;
    for (const std::string& word : words().words_array) {
        if (!other_characters && !letters_only(word)) continue;
        const int length = static_cast<int>(word.size());
        if (length < shortest || length > longest) continue;
        candidates.push_back(&word);
    }
    const std::string* chosen = least_used(candidates);
    if (!chosen) {
        logging(log_error, "scr get_unused_word: no word of " + std::to_string(shortest) + " to " +
                               std::to_string(longest) +
                               " letters to choose; \"umbrella\" stands in");
        return "umbrella";
    }
    const std::string word = *chosen;
    if (count_use) decrease_word_priority({word});
    return word;
}

}  // namespace lt
