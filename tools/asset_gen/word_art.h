#pragma once
// The picture of every word of the word table: bright, outlined cartoon drawings on a transparent
// square, shared by every family that shows the words (the tracing game's items, ...).

#include <string_view>

#include "tools/asset_gen/canvas.h"

namespace lt::assets {

// The side of the square the drawings are made for.
inline constexpr int word_picture_size = 300;

// True when the word has a drawing.
bool has_word_picture(std::string_view word);

// Draws the word's picture over a soft shadow, scaled to fit the canvas. Throws
// std::runtime_error for a word without a drawing.
void draw_word_picture(Canvas& canvas, std::string_view word);

namespace word_art {
using Draw = void (*)(cairo_t*);
}
// A drawing of the kit (made for the 300 x 300 square) drawn the same way.
void draw_kit_picture(Canvas& canvas, word_art::Draw draw);

}  // namespace lt::assets
