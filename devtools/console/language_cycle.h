#pragma once
// The developer language switch (F12 and `debug_change_lang`): the next voice and text language
// of the cycle, and the current room entered again. The setting is not saved.

#include <string>

namespace lt {

// The language after `lang` in "ru", "es", "de", "pt", "tr", "fr", "en"; "ru" after the last and
// for anything outside the cycle ("XX").
std::string next_debug_language(const std::string& lang);

// Moves `current_mod` one step on and enters the current room again.
void cycle_debug_language();

}  // namespace lt
