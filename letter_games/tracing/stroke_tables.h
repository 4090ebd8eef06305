#pragma once
// The stroke tables of the tracing game: for each of the 26 letters (capital form) the control
// points of its strokes, the walk animations along them, where each stroke's part picture stands
// and how deep, and the letter's colour. Plain data with no dependencies: the game's lookups and
// the asset generator (which draws the part pictures along the same strokes) both read it.
//
// Control points are in part space: the stroke's part picture drawn centred at (512, 288). A part
// placed at (x, y) moves its points by (x - 512, y - 288) on the stage.

#include <string_view>
#include <vector>

namespace lt {

struct StrokePoint {
    double x = 0, y = 0;
};
using StrokePoints = std::vector<StrokePoint>;

// From `fraction` of the stroke's length on, the character walks with `animation`.
struct WalkTrigger {
    double fraction = 0;
    std::string_view animation;
};
using WalkList = std::vector<WalkTrigger>;

// The centre of a stroke's part picture on the stage and its drawing depth.
struct PartPlacement {
    double x = 512, y = 288;
    int depth = -5;
};

// The character skeleton's four walks.
inline constexpr std::string_view walk_full_face = "action_go_full_face";
inline constexpr std::string_view walk_right = "action_go";
inline constexpr std::string_view walk_left = "action_go_left";
inline constexpr std::string_view walk_back = "action_go_back";

// Letter colours (engine colours: blue in the high byte, red in the low byte).
inline constexpr int letter_yellow = 65535;    // RGB 255, 255, 0
inline constexpr int letter_green = 32768;     // RGB 0, 128, 0
inline constexpr int letter_purple = 8388736;  // RGB 128, 0, 128
inline constexpr int letter_red = 255;         // RGB 255, 0, 0

// The centre of part space and of the letter on the stage.
inline constexpr double part_space_x = 512, part_space_y = 288;

// The game tries stroke indices 0 .. max_letter_strokes - 1.
inline constexpr int max_letter_strokes = 6;

// One row per letter. `parts`, `strokes` and `walks` hold one entry per stroke, in index order.
struct LetterStrokes {
    std::string_view letter;
    int color = letter_red;
    std::vector<PartPlacement> parts;
    std::vector<StrokePoints> strokes;
    std::vector<WalkList> walks;
};

// The rows of a to z.
const std::vector<LetterStrokes>& letter_strokes_table();

// The row of a letter; null for anything that is not one of the 26 letters.
const LetterStrokes* letter_strokes(std::string_view letter);

}  // namespace lt
