// The platformer's pictures and the family's entry: the floating platform, whose walking surface
// runs through the middle of the picture (the game stands its centre on a floor line), the round's
// letters as bright stickers sized to the word plate's slots, and the word pictures under
// "items/".

#include <cmath>
#include <string>

#include "curriculum/word_table.h"
#include "tools/asset_gen/families.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/platformer_art.h"
#include "tools/asset_gen/props_art.h"
#include "tools/asset_gen/scenery.h"
#include "tools/asset_gen/word_art.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr int platform_w = 220, platform_h = 140;
constexpr double surface_y = platform_h / 2.0;  // the floor line: the runner's feet
constexpr double grass_depth = 20;
// A letter a little larger than its empty slot, so that at the plate's 0.9 it covers the hollow.
constexpr double letter_over_slot = 1.15;
constexpr int item_size = 110;

const Rgb grass = rgb(0x5fd04a), grass_dark = rgb(0x2f8f3a);
const Rgb earth = rgb(0xc8864a), earth_dark = rgb(0x7a4a26);

// The island's earth: a rounded wedge hanging below the surface.
void earth_path(cairo_t* cr) {
    const double w = platform_w, top = surface_y + 4, bottom = platform_h - 4;
    cairo_move_to(cr, 6, top);
    cairo_line_to(cr, w - 6, top);
    cairo_curve_to(cr, w - 10, top + 30, w * 0.72, bottom - 8, w * 0.55, bottom);
    cairo_curve_to(cr, w * 0.5, bottom + 2, w * 0.45, bottom - 2, w * 0.4, bottom - 6);
    cairo_curve_to(cr, w * 0.26, bottom - 14, 12, top + 30, 6, top);
    cairo_close_path(cr);
}

void draw_platform(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = platform_w;
    earth_path(cr);
    vertical_gradient(cr, surface_y, platform_h, earth, earth_dark);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, darken(earth_dark, 0.2));
    cairo_stroke(cr);
    // Pebbles in the earth.
    for (auto [px, py, r] : {std::tuple{60.0, 96.0, 7.0}, std::tuple{120.0, 104.0, 5.0},
                             std::tuple{160.0, 92.0, 6.0}, std::tuple{96.0, 120.0, 4.5}}) {
        cairo_arc(cr, px, py, r, 0, 2 * M_PI);
        set_color(cr, lighten(earth, 0.3));
        cairo_fill(cr);
    }
    // The grass top, its upper edge on the floor line, with a scalloped lower fringe.
    cairo_move_to(cr, 2, surface_y - 4);
    cairo_curve_to(cr, 2, surface_y - 12, 10, surface_y - 12, 16, surface_y - 12);
    cairo_line_to(cr, w - 16, surface_y - 12);
    cairo_curve_to(cr, w - 10, surface_y - 12, w - 2, surface_y - 12, w - 2, surface_y - 4);
    cairo_line_to(cr, w - 2, surface_y + grass_depth - 10);
    for (double x = w - 2; x > 2; x -= 18)
        cairo_curve_to(cr, x - 4, surface_y + grass_depth + 2, x - 14, surface_y + grass_depth + 2,
                       x - 18, surface_y + grass_depth - 10);
    cairo_close_path(cr);
    vertical_gradient(cr, surface_y - 12, surface_y + grass_depth, lighten(grass, 0.25), grass);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, grass_dark);
    cairo_stroke(cr);
    // A light band along the top and two flowers.
    rounded_rect(cr, 14, surface_y - 9, w - 28, 5, 2.5);
    set_color(cr, white, 0.45);
    cairo_fill(cr);
    flower(cr, 34, surface_y - 20, 5, pink);
    flower(cr, w - 40, surface_y - 18, 4.5, yellow);
}

void draw_letter(Canvas& c, char letter) {
    const std::string text(1, letter);
    const double size = fit_text_size(text, c.width() - 14, c.height() - 14);
    draw_letter_sticker(c.cr(), text, size, c.width() / 2.0, c.height() / 2.0, letter_color(letter - 'a'));
}

}  // namespace

void add_platformer_pictures(AssetPlan& plan) {
    add_picture(plan, "games/platformer/platform_big.png", platform_w, platform_h, draw_platform);
    for (char c = 'a'; c <= 'z'; ++c)
        add_picture(plan, "games/platformer/letters/" + std::string(1, c) + ".png",
                    static_cast<int>(std::lround(empty_letter_width(c) * letter_over_slot)),
                    static_cast<int>(std::lround(empty_letter_height * letter_over_slot)),
                    [c](Canvas& canvas) { draw_letter(canvas, c); });
    for (auto word : distinct_words())
        add_picture(plan, "items/" + std::string(word) + ".png", item_size, item_size,
                    [w = std::string(word)](Canvas& c) { draw_word_picture(c, w); });
}

void add_platformer_art(AssetPlan& plan) {
    add_platformer_pictures(plan);
    add_platformer_background(plan);
    add_platformer_sounds(plan);
}

}  // namespace lt::assets
