#pragma once
// Lays a text out in lines and renders it white on transparency: fonts picked per character by
// script (with fallback for characters a font lacks), right-to-left runs ordered for display with
// numbers and left-to-right words kept readable inside them, shaping by HarfBuzz through SDL2_ttf,
// lines broken at spaces (and between East Asian characters) within a maximum width, and a word
// wider than the width broken between its characters.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/font_library.h"

namespace lt {

// Style numbers are sums of these (the game passes 4, 5, 6 and 22):
//   4  = regular, lines centred        5  = bold, lines centred
//   6  = medium, lines centred         22 = medium, lines centred, underlined (links)
//   0  = regular, lines on the side the text starts from (left, or right for right-to-left)
namespace text_style {
inline constexpr int bold = 1;
inline constexpr int medium = 2;
inline constexpr int centred = 4;
inline constexpr int italic = 8;
inline constexpr int underline = 16;
}  // namespace text_style

// Limits that keep a bad call from making a huge picture.
inline constexpr int max_text_size = 400;
inline constexpr std::size_t max_text_bytes = 16384;

struct TextImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // white with straight alpha, rows top to bottom
};

class TextLayout {
public:
    // A run of one line: one font, one direction, in display order.
    struct Run {
        std::string text;
        TTF_Font* font = nullptr;
        Script script = Script::Latin;
        bool rtl = false;
        int x = 0, width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        int x = 0, y = 0, width = 0, ascent = 0, descent = 0, height = 0;
        bool rtl = false;  // the paragraph's direction
    };

    // `size` is the font size in pixels; `max_width` 0 or less means no wrapping.
    TextLayout(FontLibrary& fonts, std::string_view text, int size, int style, int max_width);

    // At least 1 x 1, so an empty text still makes a target.
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Line>& lines() const { return lines_; }
    TextImage render() const;

private:
    struct Char {
        char32_t c;
        Script script;
        BidiClass bidi;
        int level;
        TTF_Font* font;
    };

    FontLibrary& fonts_;
    int size_, style_, max_width_;
    FontWeight weight_;
    bool italic_;
    bool japanese_ = false;
    std::vector<Line> lines_;
    int width_ = 1, height_ = 1;
    mutable std::unordered_map<std::string, int> run_widths_;

    void lay_paragraph(std::vector<Char> chars, bool rtl);
    std::vector<Run> runs_of(const std::vector<Char>& chars, std::size_t from,
                             std::size_t to) const;
    int measure(const std::vector<Char>& chars, std::size_t from, std::size_t to) const;
    int run_width(const Run& run) const;
    TTF_Font* primary_font() const;
};

}  // namespace lt
