#include "letter_games/tracing/stroke_lookup.h"

#include "curriculum/words.h"
#include "shell/logging.h"

namespace lt {

namespace {

struct StrokeRef {
    const LetterStrokes* row = nullptr;
    std::size_t index = 0;
};

// The row and stroke a key names exactly: one letter, "_", and the index written without leading
// zeros; nothing for a key that names no stroke of the tables.
std::optional<StrokeRef> find_stroke(std::string_view key) {
    const auto cut = key.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const LetterStrokes* row = letter_strokes(key.substr(0, cut));
    const std::string_view digits = key.substr(cut + 1);
    if (!row || digits.empty() || digits.size() > 2 || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    std::size_t index = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        index = index * 10 + static_cast<std::size_t>(c - '0');
    }
    if (index >= row->strokes.size()) return std::nullopt;
    return StrokeRef{row, index};
}

void log_stroke_miss(std::string_view key) {
    dlog("get_path_for_element() error returned -1 for " + std::string(key));
}

}  // namespace

std::string stroke_key(std::string_view letter, int index) {
    return std::string(letter) + "_" + std::to_string(index);
}

std::optional<StrokePoints> get_path_for_element(std::string_view key) {
    const auto ref = find_stroke(key);
    if (!ref) {
        log_stroke_miss(key);
        return std::nullopt;
    }
    return ref->row->strokes[ref->index];
}

std::optional<WalkList> get_trigger_for_element(std::string_view key) {
    const auto ref = find_stroke(key);
    if (!ref || ref->index >= ref->row->walks.size()) {
        log_stroke_miss(key);
        return std::nullopt;
    }
    return ref->row->walks[ref->index];
}

std::optional<std::vector<PartPlacement>> get_symbol_parts_pos(std::string_view letter) {
    const LetterStrokes* row = letter_strokes(letter);
    if (!row) {
        dlog("get_symbol_parts_pos() error returned -1 for " + std::string(letter));
        return std::nullopt;
    }
    return row->parts;
}

int get_symbol_color(std::string_view letter) {
    const LetterStrokes* row = letter_strokes(letter);
    if (!row) {
        dlog("ERROR get_symbol_color() returned default color c_green");
        return symbol_color_default;
    }
    return row->color;
}

std::string get_item_for_symbol(std::string_view letter) {
    return get_words_for_letter(letter)[0];
}

std::string_view walk_at(const WalkList& triggers, double p) {
    std::string_view walk;
    for (const WalkTrigger& t : triggers)
        if (t.fraction <= p) walk = t.animation;
    return walk;
}

}  // namespace lt
