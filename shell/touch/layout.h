#pragma once
// Layout and geometry helpers in room units: grids of cell centres for rows of buttons, the
// first free point of a grid, and the clamps and pushes that keep a dragged piece inside the
// visible area (or what the scrolling camera shows now) and off screen rectangles such as the ad
// banner or the home button. With `camera` true a routine measures against the rectangle the
// view shows at this moment, its margins multiplied by the zoom (shown width / game_width);
// otherwise against the visible area (view_x, view_y, view_x2, view_y2). An entity's size is its
// drawn sprite size and its position is taken as its centre.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/sprite.h"

namespace lt {

class Entity;

// A screen rectangle: left, top, right, bottom.
using Square = std::array<double, 4>;

struct GridPoint {
    double x = 0, y = 0;
};

// The centres of the columns x rows equal cells of the rectangle (x1, y1)-(x2, y2): row after
// row (index row x columns + column), or column after column when `column_major`.
std::vector<GridPoint> pos_in_rect(double x1, double y1, double x2, double y2, int columns,
                                   int rows, bool column_major = false);

struct GridSlot {
    bool found = false;
    double x = 0, y = 0;
};
// The first point (x0 + column dx, y0 + row dy), column after column, at which no entity of the
// type lies; not found when every point is taken.
GridSlot place_btn_grid(double x0, double y0, double dx, double dy, int columns, int rows,
                        std::string_view entity_type);

// Clamps the entity's position so that its box stays inside the area with the margins.
void ins_in_bounds(Entity& e, bool camera = false, double margin_x = 10, double margin_y = 10);
void ins_in_bounds_custom(Entity& e, double width, double height, bool camera = false,
                          double margin_x = 10, double margin_y = 10);

// Pushes the entity vertically out of the rectangle grown by half its size and the margins,
// toward the middle of the screen; x never changes.
void ins_out_of_square2(Entity& e, const Square& rect, double margin_x = 10, double margin_y = 10,
                        bool camera = false);
void ins_out_of_square2_custom(Entity& e, double width, double height, const Square& rect,
                               double margin_x = 10, double margin_y = 10, bool camera = false);

// The older push: moves the entity's box (sprite size x scales) out of the rectangle grown by the
// margins through the nearest of its eight outer cells. 1 moved, 0 not overlapping, -3 the
// rectangle does not hold four values, -4 the sprite does not exist. The sprite and scales are
// the entity's own unless given.
int ins_out_of_square(Entity& e, const std::vector<double>& rect, double margin_x = 10,
                      double margin_y = 10, std::optional<SpriteId> sprite = std::nullopt,
                      std::optional<double> xscale = std::nullopt,
                      std::optional<double> yscale = std::nullopt);

// The home button's bounding box, or a box far off the stage and turned inside out when there
// is none.
Square get_btnhome_square();

// Desktop builds: outlines the entity's bounding box (16711680 is blue); nothing elsewhere.
void draw_bbox(const Entity& e, int color = 16711680);

}  // namespace lt
