#pragma once
// The assemble game's slot widths: how wide each letter lies in the word row, which is also the
// width of its empty-slot picture. Plain data, compiled into the asset generator too.

namespace lt {

// The gap added to each letter's width in the row.
inline constexpr int assemble_slot_padding = 12;
// The width of a character without a table entry.
inline constexpr int assemble_default_width = 75;

// The table width of a lower-case letter, or the default for any other character.
constexpr int assemble_letter_width(char c) {
    constexpr int widths[26] = {92, 78,  84, 88,  64, 63, 97, 91, 32, 61,  84, 64, 118,
                                91, 100, 77, 104, 78, 76, 77, 90, 89, 128, 90, 84, 82};
    return c >= 'a' && c <= 'z' ? widths[c - 'a'] : assemble_default_width;
}

}  // namespace lt
