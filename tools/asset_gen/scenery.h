#pragma once
// Outdoor scenery shared by the backgrounds: clouds, rolling hills, trees, flowers and the sun.

#include "tools/asset_gen/canvas.h"

namespace lt::assets {

// A puffy cloud about 1.7 s wide, centred near (cx, cy).
void cloud(cairo_t* cr, double cx, double cy, double s, double alpha);
// A band of rolling hills filling the canvas below `base` (amp high, shifted by phase).
void hill(cairo_t* cr, double w, double h, double base, double amp, double phase, Rgb top,
          Rgb bottom);
// A round-topped tree standing on (x, ground), about `s` tall.
void round_tree(cairo_t* cr, double x, double ground, double s, Rgb leaves, Rgb fruit);
// A five-petal flower on a short stem, its head at (x, y).
void flower(cairo_t* cr, double x, double y, double r, Rgb petal);
// A sun with soft rays and a glow.
void sun(cairo_t* cr, double x, double y, double r);

}  // namespace lt::assets
