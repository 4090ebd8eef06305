#pragma once
// UI texts (dialog texts, button labels, the legal links) rendered once by the native text
// renderer into sprites that are then drawn tinted and scaled like any picture: white text on
// transparency, exactly the size the renderer measured.
//
// get_spr_text keeps each text under a key chosen by the caller for the rest of the room; every
// text it renders is freed at the next room change (clear_rendered_sprites). Within one room a
// key always stands for one picture, whatever the later calls pass: give each distinct text,
// size or width its own key.

#include <string>
#include <string_view>

#include "platform/gfx/sprite.h"

namespace lt {

// Alignments of text_sprite_align (any other value puts that coordinate of the origin at 0).
inline constexpr int align_start = 0;   // left edge / top
inline constexpr int align_centre = 1;  // centre / middle
inline constexpr int align_end = 2;     // right edge / bottom

inline constexpr int text_style_ui = 6;  // medium, lines centred

// A new one-frame sprite showing `text` at `size` pixels in a renderer style (text_layout.h),
// wrapped at `max_width` pixels (0 or less: never), "\n" starting a line. Its origin is the
// centre of its bounding box. The caller owns it.
SpriteId _text_to_sprite(std::string_view text, int size, int style = 0, int max_width = 0);

// Moves the origin: horizontally to the left edge (0), centre (1) or right edge (2) of the
// bounding box, vertically to its top (0), middle (1) or bottom (2). Returns the sprite.
SpriteId text_sprite_align(SpriteId sprite, int h_align, int v_align);

// The sprite showing `text`, cached under `key` until the room changes. A key whose sprite a
// user deleted is rendered anew and cached again. `max_width` below 0 means the room's width.
SpriteId get_spr_text(const std::string& key, std::string_view text, int size = 24,
                      int max_width = -1, int h_align = align_centre, int v_align = align_centre,
                      int style = text_style_ui);

// Deletes every cached text and empties the cache (every room change does).
void clear_rendered_sprites();

}  // namespace lt
