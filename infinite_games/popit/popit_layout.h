#pragma once
// The pop-it layouts: for each letter a list of parts, each a list of domes at stage positions.
// They live in one JSON file, "popit_layouts.json" beside this header, which the game reads from
// the asset folder, keeps built in (the same bytes, compiled in) and the layout editor writes:
//
//   {"about": "...", "format": 1,
//    "letters": {"a": [[{"x": 513, "y": 137, "nodes": [1, 5]}, ...]], "b": ...}}
//
// x and y are whole units of the 1024 x 575 stage (the letter picture stands centred at
// 512, 285); "nodes" are the indices of the dome's neighbours within its part. A letter may have
// no entry or an empty one (the game skips such a letter).

#include <map>
#include <string>
#include <vector>

namespace lt {

struct PopitDome {
    int x = 0, y = 0;
    std::vector<int> nodes;  // neighbours in the same part (debug drawing and the editor)

    bool operator==(const PopitDome&) const = default;
};

using PopitPart = std::vector<PopitDome>;
using PopitLetterLayout = std::vector<PopitPart>;
using PopitLayouts = std::map<std::string, PopitLetterLayout, std::less<>>;  // by letter

inline constexpr int popit_layout_format = 1;
// Limits a file must keep: the stage, and a bound on the domes of one letter.
inline constexpr int popit_stage_width = 1024, popit_stage_height = 575;
inline constexpr int popit_max_parts = 8;
inline constexpr int popit_max_domes = 100;

// The number of domes over all parts.
inline int popit_dome_count(const PopitLetterLayout& layout) {
    int n = 0;
    for (const PopitPart& part : layout) n += static_cast<int>(part.size());
    return n;
}

// The path of the file in the asset folder.
inline constexpr const char* popit_layouts_asset = "infinite_games/popit/popit_layouts.json";

}  // namespace lt
