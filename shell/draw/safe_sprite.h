#pragma once
// Guarded sprite routines: each does nothing for a sprite that was never set or is gone (freed
// at a room change, deleted by its user, failed to load), and otherwise does exactly what the
// plain drawing call of the same shape does. Nothing is logged for a skipped sprite, so callers
// may pass whatever they hold. `sprite_safe_delete` (sprite_cache.h) never deletes `spr_gear`.

#include <string_view>

#include "platform/engine/entity.h"
#include "platform/gfx/gfx.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

// True when the sprite names an existing sprite.
bool sprite_exists(SpriteId s);

// The entity's sprite becomes `s`; otherwise it keeps its own.
void safe_sprite_index(Entity& self, SpriteId s);
// The entity with its own sprite, frame, position, scale, rotation, tint and opacity.
void safe_draw_self(Entity& self);
void safe_draw_sprite(SpriteId s, double frame, double x, double y);
void safe_draw_sprite_ext(SpriteId s, double frame, double x, double y, double xscale,
                          double yscale, double angle, int color, double alpha);
// A rectangle of the frame with its top-left corner at (x, y).
void safe_draw_sprite_part(SpriteId s, double frame, double left, double top, double width,
                           double height, double x, double y);
void safe_draw_sprite_part_ext(SpriteId s, double frame, double left, double top, double width,
                               double height, double x, double y, double xscale, double yscale,
                               int color, double alpha);
// The frame stretched to four corners (top-left, top-right, bottom-right, bottom-left).
void safe_draw_sprite_pos(SpriteId s, double frame, double x1, double y1, double x2, double y2,
                          double x3, double y3, double x4, double y4, double alpha);

// Deletes each sprite given that exists and is not spr_gear; the others are ignored.
template <class... S>
void sprite_safe_delete(SpriteId first, SpriteId second, S... rest) {
    sprite_safe_delete(first);
    sprite_safe_delete(second);
    (sprite_safe_delete(rest), ...);
}

// A one-frame picture from an image file of the asset folder, smooth edges untouched, origin at
// its centre (or its top-left corner when `centre` is false). It is neither cached nor freed at
// the next room change: the caller owns it. no_sprite (and a log line) when it cannot be read.
SpriteId sprite_addd(std::string_view file, bool centre = true);

}  // namespace lt
