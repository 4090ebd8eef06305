// Pictures of the shell itself: the loader's placeholder gear, the hint hand (open and pressing),
// the one-pixel mask of the full-screen input blocker and the developer colour picker's palette.

#include <algorithm>
#include <cmath>

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/picture.h"

namespace lt::assets {

namespace {

using namespace palette;

void gear(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    cairo_new_sub_path(cr);
    for (int i = 0; i < 40; ++i) {
        const double a = i * 2 * M_PI / 40;
        const double r = (i % 5 < 2) ? 44 : 33;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, 13, 2 * M_PI, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    vertical_gradient(cr, cy - 44, cy + 44, rgb(0xc7cfdb), rgb(0x8893a6));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, rgb(0x4b5569));
    cairo_stroke(cr);
}

constexpr int hand_w = 128, hand_h = 150;
constexpr double tip_x = 44, tip_y = 12;

// The hand points up; its fingertip is the picture's origin. `press` lowers and shortens the
// finger a little and adds a ripple at the tip.
void hand(cairo_t* cr, bool press) {
    const Rgb skin = rgb(0xffd9b8), skin_shade = rgb(0xf2b98f);
    const double dy = press ? 8 : 0;
    auto shapes = [&](cairo_t* s) {
        rounded_rect(s, tip_x - 14, tip_y + dy, 28, 84, 14);  // index finger
        rounded_rect(s, 40, 62 + dy, 68, 64, 26);             // palm
        rounded_rect(s, 57, 54 + dy, 22, 34, 11);             // middle finger, bent
        rounded_rect(s, 76, 58 + dy, 20, 32, 10);             // ring finger
        rounded_rect(s, 93, 64 + dy, 18, 30, 9);              // little finger
        cairo_save(s);
        cairo_translate(s, 36, 96 + dy);
        cairo_rotate(s, -0.7);
        rounded_rect(s, -12, -26, 24, 46, 12);  // thumb
        cairo_restore(s);
    };
    // Outline first, then the fill over it, so the shapes merge into one hand.
    cairo_save(cr);
    cairo_set_line_width(cr, 10);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, ink);
    shapes(cr);
    cairo_stroke(cr);
    shapes(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    vertical_gradient(cr, tip_y + dy, 126 + dy, skin, skin_shade);
    cairo_fill(cr);
    // Knuckle lines and the nail.
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, darken(skin_shade, 0.25));
    for (double x : {68.0, 86.0, 102.0}) {
        cairo_move_to(cr, x - 5, 80 + dy);
        cairo_line_to(cr, x + 3, 80 + dy);
    }
    cairo_stroke(cr);
    rounded_rect(cr, tip_x - 8, tip_y + dy + 4, 16, 14, 7);
    set_color(cr, white, 0.55);
    cairo_fill(cr);
    // Sleeve.
    rounded_rect(cr, 44, 118 + dy, 64, 26 - dy * 0.5, 10);
    set_color(cr, ink);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    vertical_gradient(cr, 118 + dy, 144, lighten(blue, 0.2), blue);
    cairo_fill(cr);
    cairo_restore(cr);
    if (press) {
        cairo_set_line_width(cr, 4);
        for (double r : {16.0, 27.0}) {
            cairo_arc(cr, tip_x, tip_y + 2, r, M_PI * 0.95, M_PI * 2.05);
            set_color(cr, white, 0.9);
            cairo_stroke(cr);
        }
    }
}

// Every hue from left to right at full saturation, from white at the top through the pure hue in
// the middle to black at the bottom.
void colour_palette(Canvas& c) {
    cairo_t* cr = c.cr();
    for (int x = 0; x < c.width(); ++x) {
        const double h = 6.0 * x / c.width();
        auto channel = [h](double n) {
            const double k = std::fmod(n + h, 6.0);
            return 1 - std::clamp(std::min(k, 4 - k), 0.0, 1.0);
        };
        cairo_pattern_t* column = cairo_pattern_create_linear(0, 0, 0, c.height());
        cairo_pattern_add_color_stop_rgb(column, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(column, 0.5, channel(5), channel(3), channel(1));
        cairo_pattern_add_color_stop_rgb(column, 1, 0, 0, 0);
        cairo_set_source(cr, column);
        cairo_rectangle(cr, x, 0, 1, c.height());
        cairo_fill(cr);
        cairo_pattern_destroy(column);
    }
}

}  // namespace

void add_shell_art(AssetPlan& plan) {
    add_picture(plan, "UI/spr_gear.png", 96, 96, gear);
    add_picture(
        plan, "UI/help/help_hand.png", hand_w, hand_h,
        [](Canvas& c) {
            hand(c.cr(), false);
            cairo_translate(c.cr(), hand_w, 0);
            hand(c.cr(), true);
        },
        2, Origin{tip_x, tip_y});
    add_picture(
        plan, "UI/spr_mask_scr.png", 1, 1,
        [](Canvas& c) {
            set_color(c.cr(), white);
            cairo_paint(c.cr());
        },
        1, Origin{0, 0});
    add_picture(plan, "image.png", 360, 200, colour_palette);
}

}  // namespace lt::assets
