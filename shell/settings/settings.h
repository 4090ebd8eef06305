#pragma once
// The settings map "setting.map", the letter progress map "progress.map" and the update prompt
// bookkeeping "upd.map": their defaults, the start-up load (get_setting) and set_setting.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lt {

// The tutorial and hint flags of "setting.map" (1 = still due; each game clears its own).
extern const std::vector<std::string> tutorial_flags;

nlohmann::json setting_defaults();
nlohmann::json progress_defaults(const std::vector<std::string>& letters_order);
nlohmann::json upd_defaults();
// "last_showFlex" of a map that never saw a closed flexible prompt: 2001-06-12 10:49:15.
double upd_never_shown();

// The start-up load: the three maps (each created with its defaults only when its file is missing
// or damaged), the launch count, the switches and language, the word tables and the current
// letter. Called once, by startupset.
void get_setting();

// Copies `music`, `sound` and `current_mod` into "setting.map" and saves it.
void set_setting();

}  // namespace lt
