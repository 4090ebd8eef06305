// The race's road and the layers behind it: the road picture laid along every road piece, the
// grass that stands behind it, the far blue mountains, the near green hills and the clouds. The
// layers' pictures tile in any order: each one's edges meet the base line at the same height.

#include <cmath>

#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/race_art.h"
#include "tools/asset_gen/scenery.h"

namespace lt::assets {

namespace {

using namespace palette;

const std::string root = "infinite_games/race/";
constexpr int road_height = 96;

void draw_road(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The kerb along the far edge, red and white blocks.
    for (double x = 0; x < w; x += 50) {
        cairo_rectangle(cr, x, 0, 25, 10);
        set_color(cr, red);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 25, 0, 25, 10);
        set_color(cr, white);
        cairo_fill(cr);
    }
    // The asphalt, lighter toward the middle, and its dashed centre line.
    cairo_rectangle(cr, 0, 10, w, 62);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 10, 0, 72);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.36, 0.4, 0.52);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.47, 0.52, 0.64);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.38, 0.42, 0.54);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (double x = 18; x < w; x += 100) {
        rounded_rect(cr, x, 27, 64, 7, 3.5);
        set_color(cr, rgb(0xfff4c4));
        cairo_fill(cr);
    }
    // The near edge: a white line, then the earth bank blending into the sand below.
    cairo_rectangle(cr, 0, 70, w, 5);
    set_color(cr, white);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 75, w, h - 75);
    vertical_gradient(cr, 75, h, rgb(0xc98a3a), rgb(0xffc336));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        const double x = 16 + i * 33.0, y = 80 + (i * 37) % 12;
        cairo_arc(cr, x, y, 2.5 + i % 3, 0, 2 * M_PI);
        set_color(cr, rgb(0x9c6328), 0.55);
        cairo_fill(cr);
    }
}

// Grass blades standing on the bottom edge, repeating every 20 pixels across the picture.
void draw_grass(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    for (int layer = 0; layer < 2; ++layer) {
        const Rgb col = layer == 0 ? rgb(0x2f9e48) : rgb(0x52c95a);
        for (double x = layer * 10; x < w + 10; x += 20) {
            const double tall = h * (0.55 + 0.4 * std::fabs(std::sin(x * M_PI / 100 + layer)));
            cairo_move_to(cr, x - 9, h);
            cairo_curve_to(cr, x - 5, h - tall * 0.5, x - 1, h - tall * 0.8, x + 3, h - tall);
            cairo_curve_to(cr, x + 3, h - tall * 0.6, x + 6, h - tall * 0.3, x + 9, h);
            cairo_close_path(cr);
            set_color(cr, col);
            cairo_fill(cr);
        }
    }
    for (double x = 40; x < w; x += 100) flower(cr, x, h * 0.45, 4.5, x < w / 2 ? pink : yellow);
}

// A ridge that meets `base` at both edges: a sum of whole waves over the width.
double ridge(double x, double w, double amp, int seed) {
    const double t = x / w;
    const double edge = std::sin(M_PI * t);  // 0 at both edges
    return amp * edge *
           (0.6 + 0.25 * std::sin(2 * M_PI * (2 + seed) * t + seed) +
            0.15 * std::sin(2 * M_PI * (5 + seed) * t));
}

// Far mountains with snow: blue-violet, fading into the sky at their feet.
void draw_mountains(Canvas& c, int seed) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), base = h * 0.6;
    auto peak_y = [&](double x) {
        const double t = x / w;
        return base - ridge(x, w, h * 0.55, seed) -
               h * 0.12 * std::pow(std::fabs(std::sin(2 * M_PI * (3 + seed) * t)), 3);
    };
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, peak_y(x));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    vertical_gradient(cr, h * 0.05, h, rgb(0x8c8fe8), rgb(0xb9d6ff));
    cairo_fill(cr);
    // Snow caps: the upper part of each peak.
    cairo_save(cr);
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, peak_y(x));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 0, 0);
    for (double x = 0; x <= w; x += 4)
        cairo_line_to(cr, x, h * 0.2 + 10 * std::sin(x * 0.05) + 6 * std::sin(x * 0.13));
    cairo_line_to(cr, w, 0);
    cairo_close_path(cr);
    set_color(cr, white, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Near rolling hills, bright green with bushes and a few trees on them.
void draw_hills(Canvas& c, int seed) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), base = h * 0.55;
    auto top = [&](double x) { return base - ridge(x, w, h * 0.38, seed); };
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, top(x));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    vertical_gradient(cr, base - h * 0.4, h, rgb(0x8be36c), rgb(0x3fae55));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.12 + 0.19 * i) + 17 * seed;
        round_tree(cr, x, top(x) + 12, 70 + 15 * ((i + seed) % 3),
                   i % 2 ? rgb(0x2f9e48) : rgb(0x45b94f), i % 2 ? red : yellow);
    }
}

void draw_cloud(Canvas& c, int n) {
    const double w = c.width(), h = c.height();
    cloud(c.cr(), w * 0.5, h * 0.5, w * (0.44 - 0.04 * n), 0.95);
}

}  // namespace

void race_ink(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, ink);
    cairo_stroke(cr);
}

void add_race_world(AssetPlan& plan) {
    add_picture(plan, root + "road/road.png", race_road_width, road_height, draw_road);
    add_picture(plan, root + "road/grass.png", race_road_width, 44, draw_grass);
    // The far layer: three pictures, any two of which cover the widest screen.
    for (int m = 1; m <= 3; ++m)
        add_picture(plan, root + "background/bg_1_mountains_" + std::to_string(m) + ".png", 768,
                    380, [m](Canvas& c) { draw_mountains(c, m); });
    // The near layer: two pictures, each as wide as the widest screen.
    for (int h = 1; h <= 2; ++h)
        add_picture(plan, root + "background/bg_2_hills_pattern_" + std::to_string(h) + ".png",
                    1500, 300, [h](Canvas& c) { draw_hills(c, h); });
    for (int n = 0; n < 3; ++n)
        add_picture(plan, root + "background/clouds_" + std::to_string(n) + ".png", 320, 170,
                    [n](Canvas& c) { draw_cloud(c, n); });
}

}  // namespace lt::assets
