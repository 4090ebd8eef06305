// The shared props' pictures: the word plate's middle and its two caps, the empty letter of each
// slot, and the back of the toilet cabin.

#include <cmath>

#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/effect_kit.h"
#include "tools/asset_gen/families.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/props_art.h"

namespace lt::assets {

namespace {

using namespace palette;

// The plate: a cream band with a blue rim, stretched across its slots; the caps round it off.
constexpr int plate_h = 92, plate_middle_w = 64, plate_cap_w = 40;
constexpr double plate_rim = 6, plate_inset = 12;
const Rgb plate_face = rgb(0xfff7e0), plate_edge = rgb(0x2d6fd6);

// The band across the whole canvas width.
void plate_band(cairo_t* cr, double w) {
    cairo_rectangle(cr, 0, plate_inset, w, plate_h - 2 * plate_inset);
    set_color(cr, plate_edge);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, plate_inset + plate_rim, w, plate_h - 2 * (plate_inset + plate_rim));
    vertical_gradient(cr, plate_inset, plate_h - plate_inset, plate_face, darken(plate_face, 0.08));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, plate_inset + plate_rim + 3, w, 6);
    set_color(cr, white, 0.7);
    cairo_fill(cr);
}

void draw_plate_middle(Canvas& c) {
    plate_band(c.cr(), c.width());
}

// A cap: a half disc on the outer side, `left` for the plate's left end.
void draw_plate_cap(Canvas& c, bool left) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), r = (h - 2 * plate_inset) / 2;
    const double cx = left ? w : 0, cy = h / 2;
    auto end = [&](double radius) {
        cairo_new_path(cr);
        if (left)
            cairo_arc(cr, cx, cy, radius, M_PI / 2, 3 * M_PI / 2);
        else
            cairo_arc(cr, cx, cy, radius, -M_PI / 2, M_PI / 2);
        cairo_close_path(cr);
    };
    end(r);
    set_color(cr, plate_edge);
    cairo_fill(cr);
    end(r - plate_rim);
    vertical_gradient(cr, plate_inset, h - plate_inset, plate_face, darken(plate_face, 0.08));
    cairo_fill(cr);
    // A bolt on each end.
    const double bx = left ? w - 18 : 18;
    cairo_arc(cr, bx, cy, 7, 0, 2 * M_PI);
    set_color(cr, orange);
    cairo_fill_preserve(cr);
    stroke_ink(cr, darken(orange, 0.35), 2.5);
}

// The cabin, seen from the front with its doorway open: a little blue hut with a roof, a heart
// in the gable and a dark inside behind the door.
void draw_cabin_back(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), mid = w / 2;
    const Rgb wall = rgb(0x5cc8f2), wall_dark = rgb(0x1f78b4), roof = red;
    const double wall_top = 120, plinth = doorway_sill;
    // The plinth it stands on.
    rounded_rect(cr, 10, h - plinth - 4, w - 20, plinth, 8);
    set_color(cr, grey);
    cairo_fill_preserve(cr);
    stroke_ink(cr, darken(grey, 0.4), 4);
    // The walls.
    rounded_rect(cr, 22, wall_top, w - 44, h - plinth - wall_top, 14);
    vertical_gradient(cr, wall_top, h - plinth, lighten(wall, 0.25), wall);
    cairo_fill_preserve(cr);
    stroke_ink(cr, wall_dark, 5);
    for (double x = 48; x < w - 30; x += 28) {
        cairo_move_to(cr, x, wall_top + 10);
        cairo_line_to(cr, x, h - plinth - 8);
    }
    set_color(cr, wall_dark, 0.25);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The roof.
    cairo_move_to(cr, 4, wall_top + 16);
    cairo_line_to(cr, mid, 12);
    cairo_line_to(cr, w - 4, wall_top + 16);
    cairo_close_path(cr);
    vertical_gradient(cr, 12, wall_top + 16, lighten(roof, 0.2), darken(roof, 0.1));
    cairo_fill_preserve(cr);
    stroke_ink(cr, darken(roof, 0.45), 5);
    // A heart in the gable.
    const double hx = mid, hy = 78;
    cairo_move_to(cr, hx, hy + 14);
    cairo_curve_to(cr, hx - 26, hy - 4, hx - 12, hy - 22, hx, hy - 8);
    cairo_curve_to(cr, hx + 12, hy - 22, hx + 26, hy - 4, hx, hy + 14);
    set_color(cr, white);
    cairo_fill(cr);
    // The doorway: dark inside, a warm frame.
    const double dx = mid - 1 - doorway_w / 2, dy = h - doorway_sill - doorway_h;
    rounded_rect(cr, dx - 8, dy - 8, doorway_w + 16, doorway_h + 8, 12);
    set_color(cr, rgb(0xf2c26b));
    cairo_fill_preserve(cr);
    stroke_ink(cr, darken(rgb(0xf2c26b), 0.45), 4);
    rounded_rect(cr, dx, dy, doorway_w, doorway_h, 8);
    vertical_gradient(cr, dy, dy + doorway_h, rgb(0x20305a), rgb(0x3b4d7d));
    cairo_fill(cr);
}

}  // namespace

// An empty slot: the letter as a soft hollow with a white rim, to be filled by the flying letter.
void draw_empty_letter(Canvas& c, char letter) {
    cairo_t* cr = c.cr();
    const std::string text(1, letter);
    const double size = fit_text_size(text, c.width() - 14, c.height() - 12);
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    text_path(cr, text, size, cx, cy);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, ink, 0.22);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    set_color(cr, white, 0.95);
    cairo_stroke(cr);
}

int empty_letter_width(char c) {
    return c == 'm' || c == 'w' ? 84 : 64;
}

void add_props_pictures(AssetPlan& plan) {
    const std::string plate = "infinite_games/race/ui/word_plate/";
    add_picture(plan, plate + "plate_middle.png", plate_middle_w, plate_h, draw_plate_middle);
    add_picture(
        plan, plate + "plate_front.png", plate_cap_w, plate_h,
        [](Canvas& c) { draw_plate_cap(c, true); }, 1, Origin{plate_cap_w, plate_h / 2.0});
    add_picture(
        plan, plate + "plate_back.png", plate_cap_w, plate_h,
        [](Canvas& c) { draw_plate_cap(c, false); }, 1, Origin{0, plate_h / 2.0});
    for (char c = 'a'; c <= 'z'; ++c)
        add_picture(plan, "games/platformer/letters_empty/" + std::string(1, c) + "_empty.png",
                    empty_letter_width(c), empty_letter_height,
                    [c](Canvas& canvas) { draw_empty_letter(canvas, c); });
    add_picture(plan, "toilet/toilet_back.png", cabin_w, cabin_h, draw_cabin_back, 1,
                Origin{cabin_w / 2.0, static_cast<double>(cabin_h)});
}

void add_props(AssetPlan& plan) {
    add_props_pictures(plan);
    add_props_skeletons(plan);
    add_props_sounds(plan);
}

}  // namespace lt::assets
