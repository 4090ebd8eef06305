// The platformer's background tile: 1440 wide, so that two side by side cover the widest screen
// as the game wraps them, and 920 high, so that the camera can follow the runner up to the top
// floor on the tallest screen. Its bottom edge lies on the visible area's bottom; the ground line
// the runner walks on is 87 above it, on a sandy path across a meadow. Everything that crosses
// the tile's sides is drawn at both ends, so the tiles join without a seam.

#include <cmath>
#include <tuple>

#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/platformer_art.h"
#include "tools/asset_gen/scenery.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr double ground_line = platformer_bg_height - 87;

// Rolling hills whose outline repeats every tile width: whole waves only.
void wrapping_hills(cairo_t* cr, double base, double amp, int waves, double phase, Rgb top,
                    Rgb bottom) {
    const double w = platformer_bg_width, h = platformer_bg_height;
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 6)
        cairo_line_to(cr, x,
                      base - amp * std::sin(x / w * 2 * M_PI * waves + phase) -
                          amp * 0.35 * std::sin(x / w * 2 * M_PI * (2 * waves + 1) + phase * 2));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    vertical_gradient(cr, base - amp, h, top, bottom);
    cairo_fill(cr);
}

// Draws `draw` at x and, when it comes near a side, once more a tile width away.
template <class F>
void wrapped(double x, double reach, F draw) {
    draw(x);
    if (x < reach) draw(x + platformer_bg_width);
    if (x > platformer_bg_width - reach) draw(x - platformer_bg_width);
}

void draw_background(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Sky: deep at the top (seen only when the camera climbs), soft near the hills.
    cairo_rectangle(cr, 0, 0, w, h);
    vertical_gradient(cr, 0, ground_line - 200, rgb(0x5bb8f5), rgb(0xc9ecff));
    cairo_fill(cr);
    sun(cr, 1180, 300, 46);
    for (auto [x, y, s, a] : {std::tuple{180.0, 150.0, 110.0, 0.9}, std::tuple{620.0, 90.0, 80.0, 0.8},
                              std::tuple{980.0, 210.0, 120.0, 0.95}, std::tuple{400.0, 360.0, 90.0, 0.85},
                              std::tuple{1320.0, 470.0, 70.0, 0.8}, std::tuple{820.0, 430.0, 60.0, 0.75}})
        wrapped(x, 1.2 * s, [&](double cx) { cloud(cr, cx, y, s, a); });
    // Far and near hills.
    wrapping_hills(cr, ground_line - 170, 40, 3, 0.4, rgb(0xa8e3a0), rgb(0x86cf84));
    wrapping_hills(cr, ground_line - 95, 30, 4, 1.9, rgb(0x7fd36b), rgb(0x55b956));
    for (auto [x, s, fruit] : {std::tuple{130.0, 150.0, red}, std::tuple{520.0, 120.0, orange},
                               std::tuple{900.0, 160.0, pink}, std::tuple{1250.0, 130.0, red}})
        wrapped(x, s * 0.6, [&](double tx) {
            round_tree(cr, tx, ground_line - 60, s, rgb(0x3fb24f), fruit);
        });
    // The meadow, the sandy path along the ground line and the soil below it.
    cairo_rectangle(cr, 0, ground_line - 50, w, h);
    vertical_gradient(cr, ground_line - 50, ground_line - 14, rgb(0x6ad35a), rgb(0x4fbf4a));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, ground_line - 18, w, 40);
    vertical_gradient(cr, ground_line - 18, ground_line + 22, rgb(0xf4dc9c), rgb(0xe2bf72));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, ground_line - 18, w, 3);
    set_color(cr, white, 0.5);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, ground_line + 22, w, h);
    vertical_gradient(cr, ground_line + 22, h, rgb(0x57b94c), rgb(0x3f9a3d));
    cairo_fill(cr);
    // Flowers in the meadow and pebbles on the path, spaced to repeat every tile.
    const Rgb petals[] = {pink, yellow, white, purple, orange};
    for (int i = 0; i < 24; ++i) {
        const double x = 30 + i * 60 + (i % 3) * 11;
        wrapped(x, 20, [&](double fx) {
            flower(cr, fx, ground_line - 40 + (i % 2) * 10, 6 + (i % 3), petals[i % 5]);
        });
        cairo_arc(cr, x + 25, ground_line + 6 + (i % 4) * 3, 3 + (i % 2), 0, 2 * M_PI);
        set_color(cr, rgb(0xc9a05a), 0.8);
        cairo_fill(cr);
    }
}

}  // namespace

void add_platformer_background(AssetPlan& plan) {
    add_picture(plan, "games/platformer/platformer_bg.png", platformer_bg_width,
                platformer_bg_height, draw_background, 1,
                Origin{0, static_cast<double>(platformer_bg_height)});
}

}  // namespace lt::assets
