#pragma once
// Outline effects: a text drawn with a one-pixel outline, and a sprite with a soft line around
// its shape, drawn at once (draw_sprite_outline) or baked into a new sprite on a coloured
// silhouette (outline_sprite_get). Both go through the outline and blur shaders in render targets
// of their own, under a DrawGuard.

#include <string_view>

#include "platform/engine/entity.h"
#include "platform/gfx/sprite.h"

namespace lt {

struct OutlineStyle {
    double line_width = 10;  // units around the shape
    bool blur = true;        // soften the line (the sprite is drawn again over it)
    double blur_level = 2;
    int line_color = c_white;
    double line_alpha = 1;
    double resolution = 1;  // the line is traced at this many samples a texel
    double roundness = 1;   // 0 square corners .. 1 round
    double tolerance = 0;   // opacity above which a pixel belongs to the shape
    // outline_sprite_get only: the silhouette's colour (dark grey) and opacity.
    int background_color = 4473924;
    double background_alpha = 1;
};

// The text in the current font and alignment (TextDrawer), in `outline_color` at the four
// diagonal offsets of one unit and in `color` over them; "#" starts a line. The drawing colour
// is left set to `color`.
void draw_text_outline_t(double x, double y, std::string_view text, int color, int outline_color,
                         double scale, double angle);

// Frame 0 of the sprite with its outline, its origin on (x, y); nothing at a scale of 0.
void draw_sprite_outline(SpriteId sprite, double x, double y, double xscale, double yscale,
                         double angle, int color, double alpha, const OutlineStyle& style = {});
// The same with the entity's own position, scales, angle, tint and opacity.
void draw_sprite_outline(const Entity& self, SpriteId sprite, const OutlineStyle& style = {});

// A new sprite: the sprite's silhouette at `width` × `height` (its own size unless both are
// above 0) in the background colour, with the outline around it. Origin at its centre; freed at
// the next room change. no_sprite for a sprite that does not exist.
SpriteId outline_sprite_get(SpriteId sprite, double width = -1, double height = -1,
                            const OutlineStyle& style = {});

}  // namespace lt
