#include "curriculum/letter_progress.h"

#include <algorithm>

#include "shell/globals.h"
#include "shell/logging.h"

namespace lt {

namespace {

// The letter's index in the teaching order, or -1.
int letter_index(std::string_view letter) {
    const auto& order = g().letters_order;
    auto it = std::find(order.begin(), order.end(), letter);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

}  // namespace

bool get_level_progress(std::string_view letter) {
    bool finished = false;
    if (letter_index(letter) < 0) {
        logging(log_error, "scr check_level_progress: invalid argument : " + std::string(letter));
        dlog("Error : scr check_level_progress : invalid argument : " + std::string(letter));
    } else {
        finished = g().progress.number(letter, 0) > 0;
    }
    logging(log_info,
            "scr get_level_progress result : " + std::string(letter) + " -> " + to_text(finished));
    return finished;
}

bool is_all_letters_completed() {
    const auto& order = g().letters_order;
    const bool all = std::all_of(order.begin(), order.end(),
                                 [](const std::string& l) { return get_level_progress(l); });
    logging(log_debug, "scr is_all_letters_completed : returns : " + to_text(all));
    return all;
}

std::string get_next_letter(std::string_view from) {
    const auto& order = g().letters_order;
    const int last = static_cast<int>(order.size()) - 1;
    std::string next = order.empty() ? "a" : order.front();
    if (!order.empty()) {
        const int i = std::clamp(std::max(letter_index(from), 0), 0, last);
        auto first_open = [&](int begin, int end) {
            for (int k = begin; k < end; ++k)
                if (!get_level_progress(order[k])) return k;
            return -1;
        };
        int k = first_open(i, last + 1);
        if (k < 0 && i > 0) k = first_open(0, i);
        if (k < 0) k = i < last ? i + 1 : 0;
        next = order[k];
    }
    logging(log_info, "scr get_next_letter result: " + std::string(from) + " -> " + next);
    return next;
}

std::string get_next_letter() {
    return get_next_letter(g().progress.text("last_letter", ""));
}

std::string get_letter_room(std::string_view letter) {
    const std::string room = "rm_menu";
    logging(log_info, "scr get_letter_room result: " + std::string(letter) + " -> " + room);
    return room;
}

}  // namespace lt
