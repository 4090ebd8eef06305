#pragma once
// The drawing kit of the word pictures: shapes filled with a soft top-light gradient and a round
// deep blue outline, eyes, smiles and highlights, on a 300 x 300 square. Each group of drawings
// lives in its own file and lists its drawings by word.

#include <cairo.h>

#include <utility>
#include <vector>

#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/word_art.h"

namespace lt::assets::word_art {

struct Drawing {
    const char* word;
    Draw draw;
};

const std::vector<Drawing>& food_drawings();
const std::vector<Drawing>& animal_drawings();
const std::vector<Drawing>& creature_drawings();
const std::vector<Drawing>& household_drawings();
const std::vector<Drawing>& object_drawings();
const std::vector<Drawing>& toy_drawings();
const std::vector<Drawing>& nature_drawings();

inline constexpr double line = 7;  // the outline's width
inline constexpr Rgb outline_color = palette::ink;

using Points = std::vector<std::pair<double, double>>;

// Paths (added to the current path).
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void polygon(cairo_t* cr, const Points& points);
// A closed smooth loop through the points (Catmull-Rom turned into Bézier curves).
void blob(cairo_t* cr, const Points& points);

// Fills the current path with `c` (lighter at the top) and outlines it; the path is used up.
void paint(cairo_t* cr, Rgb c, double outline = line);
// The same with a flat colour.
void paint_flat(cairo_t* cr, Rgb c, double outline = line);
// Fills the current path without outline; the path is used up.
void fill(cairo_t* cr, Rgb c, double alpha = 1);
// Strokes the current path with round ends; the path is used up.
void stroke(cairo_t* cr, Rgb c, double width);
// Strokes the current path as an outlined tube of `width`; the path is used up.
void tube(cairo_t* cr, Rgb c, double width, double outline = line);
// Outlines the current path only.
void outline(cairo_t* cr, double width = line);

// A soft white gloss.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = -0.5,
           double alpha = 0.55);
// A round black eye with a white gleam, looking by (dx, dy).
void eye(cairo_t* cr, double cx, double cy, double r, double dx = 0, double dy = 0);
// A smiling mouth: an arc from (cx - w/2, cy) through (cx, cy + depth).
void smile(cairo_t* cr, double cx, double cy, double w, double depth, double width = 5);
// A pink blush.
void cheek(cairo_t* cr, double cx, double cy, double r);

}  // namespace lt::assets::word_art
