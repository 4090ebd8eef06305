#pragma once
// Reads the pop-it layout file (format in popit_layout.h) with every check the game relies on: a
// JSON object of format 1 whose "letters" holds only the 26 lower-case letters, each a list of
// parts of domes placed on the stage (rounded to whole units) with neighbour indices within their
// part, at most popit_max_parts parts and popit_max_domes domes a letter. Any breach refuses the
// whole file. Plain code with no engine, shared by the game, the asset generator and the fuzz
// program.

#include <optional>
#include <string>
#include <string_view>

#include "infinite_games/popit/popit_layout.h"

namespace lt {

struct PopitLayoutRead {
    std::optional<PopitLayouts> layouts;  // none when the file was refused
    std::string error;                    // why it was refused
};

PopitLayoutRead read_popit_layouts(std::string_view text);

// The built-in copy: the bytes of popit_layouts.json compiled in at build time.
std::string_view popit_layouts_builtin_text();

}  // namespace lt
