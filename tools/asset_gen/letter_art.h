#pragma once
// The game's letter look: big, rounded, outlined letters in bright colours, shared by the letter
// map tiles, the splash and the logo.

#include <string>

#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

// The colour of a letter by its place in the alphabet (a = 0).
Rgb letter_color(int alphabet_index);

// The ink box of the text at a size, without drawing.
InkBox measure_text(const std::string& text, double size, const char* family = art_font);

// A letter sticker: colour fill with gloss, a white rim and a deep blue outline.
StickerStyle letter_style(Rgb color, double size);
void draw_letter_sticker(cairo_t* cr, const std::string& text, double size, double cx, double cy,
                         Rgb color);

// An atlas region holding one lower-case letter (alphabet index 0..25) drawn at `size`.
std::string letter_region_name(const std::string& prefix, int alphabet_index);
RegionSpec letter_region(const std::string& prefix, int alphabet_index, double size);

}  // namespace lt::assets
