#pragma once
// Small drawing and animation pieces shared by the effect and prop skeletons: a round-jointed
// stroke, a soft glow disc, a sunburst of rays, a four-pointed sparkle and scale keys that pop a
// part in.

#include <vector>

#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

// Strokes the current path in `c` at `alpha`, `w` wide, with round joins and caps.
void stroke_ink(cairo_t* cr, Rgb c, double w, double alpha = 1);
// A soft round glow filling the canvas, brightest in the middle.
void draw_glow_disc(Canvas& c, Rgb inner, Rgb outer);
// A sunburst of `count` soft rays fading outward, filling the canvas.
void draw_rays(Canvas& c, int count, Rgb color);
// A four-pointed sparkle with a white heart, filling the canvas.
void draw_sparkle(Canvas& c, Rgb color);
// Scale keys that pop a part in from nothing at frame `at` to `size`.
std::vector<Key> pop_in(double at, double size = 1);

}  // namespace lt::assets
