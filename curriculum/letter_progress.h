#pragma once
// The letter progress of "progress.map": which letters' rounds are finished and which letter comes
// next.

#include <string>
#include <string_view>

namespace lt {

// True when the letter's round is finished. A value that is not a letter of the teaching order
// is logged and counts as not finished.
bool get_level_progress(std::string_view letter);

// True when every letter's round is finished.
bool is_all_letters_completed();

// The letter to play next from a starting letter: the first unfinished one from it on, then from
// the start of the order; when every letter is finished, the one after it (after the last, the
// first). A starting letter outside the order starts from the first.
std::string get_next_letter(std::string_view from);
// The same from the saved "last_letter".
std::string get_next_letter();

// The room of a letter: always rm_menu.
std::string get_letter_room(std::string_view letter);

}  // namespace lt
