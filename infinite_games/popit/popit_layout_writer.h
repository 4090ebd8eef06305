#pragma once
// Writes the pop-it layout file (format in popit_layout.h): one dome a line, letters in
// alphabetical order, so an edited letter shows as a small change to the file. The layout editor
// calls save_popit_layouts with the whole table.

#include <filesystem>
#include <string>

#include "infinite_games/popit/popit_layout.h"

namespace lt {

// The file's text.
std::string popit_layouts_json(const PopitLayouts& layouts);

// Writes the file whole or not at all (a temporary file renamed over the old one). False, with
// the reason in `error`, when it cannot or when the file would not read back (a key that is not
// a letter, a dome off the stage, a neighbour outside its part); the old file then stays.
bool save_popit_layouts(const std::filesystem::path& file, const PopitLayouts& layouts,
                        std::string* error);

}  // namespace lt
