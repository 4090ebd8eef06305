// The tracing game's three backgrounds, 1440 x 800 so that they fill the widest and the tallest
// screens. The letter stands in the middle of the stage (bg_0 behind red and green letters, bg_1
// behind yellow, bg_2 behind purple), so the middle stays open sky and the scenery keeps to the
// edges and the ground; the character and the basket stand on the ground at the left.

#include <cmath>

#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/scenery.h"
#include "tools/asset_gen/tracing_art.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr int bg_w = 1440, bg_h = 800;
// Stage y 400 (where the character stands) on the background.
constexpr double ground_y = 400 + (bg_h - 575) / 2.0;

void sky(cairo_t* cr, Rgb top, Rgb horizon) {
    vertical_gradient(cr, 0, ground_y, top, horizon);
    cairo_paint(cr);
}

// A meadow: a far pale hill line, then the near grass, with flowers along the bottom.
void meadow(cairo_t* cr, Rgb far_top, Rgb far_bottom, Rgb near_top, Rgb near_bottom) {
    hill(cr, bg_w, bg_h, ground_y - 26, 16, 1.3, far_top, far_bottom);
    hill(cr, bg_w, bg_h, ground_y + 24, 12, 0.2, near_top, near_bottom);
}

void flower_band(cairo_t* cr, double y0, double y1, int count, double size) {
    for (int i = 0; i < count; ++i) {
        const double x = 20 + i * (bg_w - 40.0) / (count - 1) + 14 * std::sin(i * 2.3);
        const double y = y0 + (y1 - y0) * std::fmod(i * 0.618, 1.0);
        flower(cr, x, y, size * (0.8 + 0.3 * std::fmod(i * 0.37, 1.0)), letter_color(i));
    }
}

void bird(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x - s, y);
    cairo_curve_to(cr, x - s * 0.6, y - s * 0.5, x - s * 0.2, y - s * 0.5, x, y);
    cairo_curve_to(cr, x + s * 0.2, y - s * 0.5, x + s * 0.6, y - s * 0.5, x + s, y);
    cairo_set_line_width(cr, s * 0.22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, rgb(0x35507a), 0.7);
    cairo_stroke(cr);
}

// bg_0: a sunny meadow with trees at both sides.
void sunny_meadow(Canvas& c) {
    cairo_t* cr = c.cr();
    sky(cr, rgb(0x72c6ff), rgb(0xe2f5ff));
    sun(cr, 1300, 95, 52);
    cloud(cr, 150, 120, 90, 0.95);
    cloud(cr, 420, 70, 60, 0.8);
    cloud(cr, 1090, 150, 70, 0.85);
    cloud(cr, 60, 330, 55, 0.7);
    cloud(cr, 1380, 330, 60, 0.7);
    bird(cr, 330, 200, 12);
    bird(cr, 370, 225, 9);
    meadow(cr, rgb(0xc4ecb0), rgb(0xa5e08d), rgb(0x8edb6c), rgb(0x4fb84a));
    round_tree(cr, 150, ground_y + 40, 300, rgb(0x3fae4d), red);
    round_tree(cr, 1310, ground_y + 46, 320, rgb(0x46b850), orange);
    round_tree(cr, 1185, ground_y + 20, 190, rgb(0x5cc45a), pink);
    flower_band(cr, ground_y + 110, bg_h - 30, 30, 10);
}

// bg_1: the seaside under a deep blue sky, a palm at the right, a boat on the sea.
void palm(cairo_t* cr, double x, double ground, double s) {
    cairo_move_to(cr, x - s * 0.05, ground);
    cairo_curve_to(cr, x - s * 0.02, ground - s * 0.45, x + s * 0.1, ground - s * 0.75,
                   x + s * 0.16, ground - s * 0.95);
    cairo_line_to(cr, x + s * 0.21, ground - s * 0.93);
    cairo_curve_to(cr, x + s * 0.16, ground - s * 0.7, x + s * 0.07, ground - s * 0.45,
                   x + s * 0.06, ground);
    cairo_close_path(cr);
    set_color(cr, rgb(0xb07a45));
    cairo_fill(cr);
    const double tx = x + s * 0.18, ty = ground - s * 0.95;
    for (int i = 0; i < 6; ++i) {
        const double a = -M_PI + i * M_PI / 5;
        const double ex = tx + std::cos(a) * s * 0.45, ey = ty + std::sin(a) * s * 0.2 + s * 0.12;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + std::cos(a) * s * 0.2, ty - s * 0.14, ex, ey - s * 0.12, ex, ey);
        cairo_curve_to(cr, ex - std::cos(a) * s * 0.12, ey - s * 0.02, tx + std::cos(a) * s * 0.2,
                       ty - s * 0.02, tx, ty);
        cairo_close_path(cr);
        set_color(cr, i % 2 ? rgb(0x2f9e48) : rgb(0x45b857));
        cairo_fill(cr);
    }
    for (auto dx : {-0.03, 0.03}) cairo_arc(cr, tx + dx * s, ty + s * 0.05, s * 0.035, 0, 2 * M_PI);
    set_color(cr, rgb(0x7a4e2a));
    cairo_fill(cr);
}

void sailboat(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x - s, y);
    cairo_line_to(cr, x + s, y);
    cairo_line_to(cr, x + s * 0.7, y + s * 0.35);
    cairo_line_to(cr, x - s * 0.7, y + s * 0.35);
    cairo_close_path(cr);
    set_color(cr, red);
    cairo_fill(cr);
    cairo_move_to(cr, x, y - s * 1.6);
    cairo_line_to(cr, x, y - s * 0.1);
    cairo_line_to(cr, x + s * 0.85, y - s * 0.1);
    cairo_close_path(cr);
    set_color(cr, white);
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.1, y - s * 1.3);
    cairo_line_to(cr, x - s * 0.1, y - s * 0.1);
    cairo_line_to(cr, x - s * 0.7, y - s * 0.1);
    cairo_close_path(cr);
    set_color(cr, yellow);
    cairo_fill(cr);
}

void seaside(Canvas& c) {
    cairo_t* cr = c.cr();
    sky(cr, rgb(0x2f86e0), rgb(0x9fdcff));
    sun(cr, 150, 110, 50);
    cloud(cr, 420, 90, 60, 0.9);
    cloud(cr, 1150, 120, 85, 0.9);
    cloud(cr, 1380, 280, 50, 0.7);
    bird(cr, 1010, 190, 11);
    bird(cr, 1050, 170, 8);
    // The sea, with a soft shine on it.
    const double sea_top = ground_y - 40;
    cairo_rectangle(cr, 0, sea_top, bg_w, bg_h - sea_top);
    vertical_gradient(cr, sea_top, ground_y + 30, rgb(0x1f8fd0), rgb(0x5cc7ec));
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        const double x = 40 + i * 103.0, y = sea_top + 12 + (i % 3) * 14;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 10, y - 6, x + 20, y - 6, x + 30, y);
        cairo_set_line_width(cr, 3);
        set_color(cr, white, 0.6);
        cairo_stroke(cr);
    }
    sailboat(cr, 1250, sea_top + 14, 34);
    // The beach.
    hill(cr, bg_w, bg_h, ground_y + 26, 9, 2.4, rgb(0xfff0c2), rgb(0xf3cf86));
    cairo_move_to(cr, 0, ground_y + 30);
    for (double x = 0; x <= bg_w; x += 8)
        cairo_line_to(
            cr, x,
            ground_y + 22 - 9 * std::sin(x / bg_w * 2.6 * M_PI + 2.4) + 4 * std::sin(x / 23));
    cairo_set_line_width(cr, 6);
    set_color(cr, white, 0.75);
    cairo_stroke(cr);
    palm(cr, 1270, ground_y + 90, 330);
    // Shells and starfish in the sand.
    for (int i = 0; i < 12; ++i) {
        const double x = 60 + i * 120.0 + 30 * std::sin(i * 1.7);
        const double y = ground_y + 120 + 130 * std::fmod(i * 0.618, 1.0);
        if (i % 2) {
            star_path(cr, x, y, 16, 7, 5, -90 + i * 13);
            set_color(cr, i % 4 == 1 ? orange : pink);
        } else {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1, 0.8);
            cairo_arc(cr, 0, 0, 13, M_PI, 2 * M_PI);
            cairo_restore(cr);
            cairo_close_path(cr);
            set_color(cr, rgb(0xffd1dc));
        }
        cairo_fill(cr);
    }
}

// bg_2: a warm orchard at sunset, fruit trees at both sides.
void sunset_orchard(Canvas& c) {
    cairo_t* cr = c.cr();
    sky(cr, rgb(0xffb98a), rgb(0xfff4cf));
    sun(cr, 1250, 150, 60);
    cairo_save(cr);
    cloud(cr, 170, 100, 80, 0.85);
    cloud(cr, 470, 60, 50, 0.75);
    cloud(cr, 1000, 90, 65, 0.75);
    cairo_restore(cr);
    hill(cr, bg_w, bg_h, ground_y - 30, 20, 0.9, rgb(0xd6ea9a), rgb(0xbde07e));
    hill(cr, bg_w, bg_h, ground_y + 26, 12, 2.7, rgb(0xa6dc6a), rgb(0x6dbf4a));
    round_tree(cr, 140, ground_y + 44, 320, rgb(0x4caf50), orange);
    round_tree(cr, 290, ground_y + 10, 170, rgb(0x63bf55), red);
    round_tree(cr, 1320, ground_y + 40, 300, rgb(0x4caf50), yellow);
    flower_band(cr, ground_y + 110, bg_h - 30, 28, 11);
}

}  // namespace

void add_tracing_backgrounds(AssetPlan& plan) {
    add_picture(plan, "background/bg_0.png", bg_w, bg_h, sunny_meadow);
    add_picture(plan, "background/bg_1.png", bg_w, bg_h, seaside);
    add_picture(plan, "background/bg_2.png", bg_w, bg_h, sunset_orchard);
}

}  // namespace lt::assets
