// The bath's pictures under "games/bath/": the bathroom (tiled wall, window, the tub with its
// water, the floor), the shelf above the tub, each letter's soap and the empty form it fills, and
// the foam particles that fly to the soap.
//
// The game draws the soap centred at (255, 156) on the stage, standing on the shelf at (265, 250);
// every soap and form puts the bottom of its letter on the same line, so each letter stands on
// the shelf.

#include <cmath>
#include <string>

#include "tools/asset_gen/bath_art.h"
#include "tools/asset_gen/effect_kit.h"
#include "tools/asset_gen/families.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr int bg_w = 1440, bg_h = 800;
// The stage's top-left corner in the background picture, which is drawn centred on the stage.
constexpr double stage_x = (bg_w - 1024) / 2.0, stage_y = (bg_h - 575) / 2.0 - 0.5;
constexpr int soap_size = 200;
constexpr double soap_box = 168, soap_bottom = 184;  // the letter's box and its bottom line

const Rgb tub_white = rgb(0xfdf7ff), tub_shade = rgb(0xd9cdef);
const Rgb water = rgb(0x7fd3f7);
constexpr double floor_top = 500;

std::string letter_of(int i) {
    return std::string(1, static_cast<char>('a' + i));
}

// ---- The bathroom --------------------------------------------------------------------------

void wall(cairo_t* cr) {
    vertical_gradient(cr, -stage_y, floor_top, rgb(0xbfeaf2), rgb(0x9fdbe8));
    cairo_rectangle(cr, -stage_x, -stage_y, bg_w, floor_top + stage_y);
    cairo_fill(cr);
    // Tiles, with a row of darker ones along the top of the tub.
    for (double y = 300 - 64 * 7; y < floor_top; y += 64)
        for (double x = -stage_x - 20; x < bg_w; x += 64) {
            rounded_rect(cr, x + 3, y + 3, 58, 58, 8);
            const bool band = y >= 300 - 1 && y < 300 + 63;
            set_color(cr, band ? rgb(0x6cc6d9) : white, band ? 0.9 : 0.28);
            cairo_fill(cr);
        }
}

void window(cairo_t* cr, double cx, double cy) {
    rounded_rect(cr, cx - 100, cy - 95, 200, 190, 30);
    set_color(cr, white);
    cairo_fill_preserve(cr);
    stroke_ink(cr, ink, 5, 0.6);
    rounded_rect(cr, cx - 84, cy - 79, 168, 158, 20);
    vertical_gradient(cr, cy - 79, cy + 79, rgb(0x5dbbff), rgb(0xcdeeff));
    cairo_fill(cr);
    for (auto [x, y, r] : {std::tuple{-40.0, -30.0, 22.0}, std::tuple{-14.0, -40.0, 28.0},
                           std::tuple{16.0, -30.0, 22.0}}) {
        cairo_arc(cr, cx + x, cy + y, r, 0, 2 * M_PI);
        set_color(cr, white, 0.9);
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx, cy - 79);
    cairo_line_to(cr, cx, cy + 79);
    cairo_move_to(cr, cx - 84, cy);
    cairo_line_to(cr, cx + 84, cy);
    stroke_ink(cr, white, 10);
    // Curtains, tied back.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 110, cy - 110);
        cairo_curve_to(cr, cx + side * 40, cy - 90, cx + side * 70, cy + 10, cx + side * 100,
                       cy + 110);
        cairo_line_to(cr, cx + side * 130, cy + 110);
        cairo_line_to(cr, cx + side * 130, cy - 110);
        cairo_close_path(cr);
        vertical_gradient(cr, cy - 110, cy + 110, rgb(0xffb3d1), rgb(0xff7fb0));
        cairo_fill_preserve(cr);
        stroke_ink(cr, rgb(0xd9578c), 4);
    }
    rounded_rect(cr, cx - 140, cy - 122, 280, 16, 8);
    set_color(cr, rgb(0xc98a4b));
    cairo_fill(cr);
}

void floor_tiles(cairo_t* cr) {
    const double top = floor_top;
    vertical_gradient(cr, top, 700, rgb(0xffe7c7), rgb(0xf5c998));
    cairo_rectangle(cr, -stage_x, top, bg_w, bg_h);
    cairo_fill(cr);
    for (double x = -stage_x; x < bg_w; x += 90) {
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x - 40, 700);
    }
    for (double y = top + 40; y < 700; y += 56) {
        cairo_move_to(cr, -stage_x, y);
        cairo_line_to(cr, bg_w, y);
    }
    stroke_ink(cr, rgb(0xd9a06a), 3, 0.6);
    cairo_move_to(cr, -stage_x, top);
    cairo_line_to(cr, bg_w, top);
    stroke_ink(cr, rgb(0xc98a4b), 8);
}

// The tub seen from a little above: its opening from y 330 to 470, the water inside, the front
// rim and the rounded front on claw feet.
void tub(cairo_t* cr) {
    const double left = 8, right = 812, top = 318, rim = 470, base = 612;
    // The shadow on the floor and the feet.
    cairo_save(cr);
    cairo_translate(cr, 410, base + 10);
    cairo_scale(cr, 430, 30);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_color(cr, ink, 0.18);
    cairo_fill(cr);
    for (double x : {110.0, 710.0}) {
        cairo_move_to(cr, x - 30, base - 20);
        cairo_curve_to(cr, x - 34, base + 10, x - 10, base + 30, x + 20, base + 26);
        cairo_curve_to(cr, x + 26, base + 10, x + 24, base - 10, x + 30, base - 20);
        cairo_close_path(cr);
        vertical_gradient(cr, base - 20, base + 30, rgb(0xffe07a), rgb(0xe0a400));
        cairo_fill_preserve(cr);
        stroke_ink(cr, rgb(0xa87800), 4);
    }
    // The body.
    auto body = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, left, top + 40);
        cairo_curve_to(cr, left, top, left + 20, top - 6, left + 70, top - 6);
        cairo_line_to(cr, right - 70, top - 6);
        cairo_curve_to(cr, right - 20, top - 6, right, top, right, top + 40);
        cairo_curve_to(cr, right + 4, base - 70, right - 60, base, right - 160, base);
        cairo_line_to(cr, left + 160, base);
        cairo_curve_to(cr, left + 60, base, left - 4, base - 70, left, top + 40);
        cairo_close_path(cr);
    };
    body();
    vertical_gradient(cr, top, base, tub_white, tub_shade);
    cairo_fill_preserve(cr);
    stroke_ink(cr, ink, 6, 0.8);
    // The opening and the water in it.
    rounded_rect(cr, left + 22, top + 8, right - left - 44, rim - top - 8, 60);
    vertical_gradient(cr, top, rim, rgb(0xd8cdf0), rgb(0xefe8fb));
    cairo_fill(cr);
    rounded_rect(cr, left + 26, top + 36, right - left - 52, rim - top - 34, 52);
    vertical_gradient(cr, top + 36, rim, lighten(water, 0.25), water);
    cairo_fill(cr);
    for (auto [x, y, w] : {std::tuple{120.0, 372.0, 90.0}, std::tuple{380.0, 392.0, 120.0},
                           std::tuple{610.0, 366.0, 80.0}, std::tuple{520.0, 430.0, 100.0},
                           std::tuple{700.0, 420.0, 60.0}}) {
        cairo_move_to(cr, x - w / 2, y);
        cairo_curve_to(cr, x - w / 4, y - 6, x + w / 4, y + 6, x + w / 2, y);
        stroke_ink(cr, white, 5, 0.55);
    }
    // The front rim over the water's near edge, then a stripe along the front.
    rounded_rect(cr, left + 4, rim - 12, right - left - 8, 26, 13);
    vertical_gradient(cr, rim - 12, rim + 14, white, tub_white);
    cairo_fill_preserve(cr);
    stroke_ink(cr, ink, 4, 0.55);
    cairo_move_to(cr, left + 40, rim + 54);
    cairo_line_to(cr, right - 40, rim + 54);
    stroke_ink(cr, rgb(0xff9ec7), 12);
    cairo_save(cr);
    cairo_translate(cr, left + 150, rim + 90);
    cairo_scale(cr, 110, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_color(cr, white, 0.6);
    cairo_fill(cr);
}

void draw_bathroom(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_translate(cr, stage_x, stage_y);
    wall(cr);
    floor_tiles(cr);
    window(cr, 890, 150);
    // A towel on a hook beside the window.
    rounded_rect(cr, 1010, 120, 110, 200, 18);
    vertical_gradient(cr, 120, 320, rgb(0xfff1a8), rgb(0xffd23f));
    cairo_fill_preserve(cr);
    stroke_ink(cr, rgb(0xc98a00), 4);
    for (double y : {270.0, 290.0}) {
        cairo_move_to(cr, 1012, y);
        cairo_line_to(cr, 1118, y);
        stroke_ink(cr, rgb(0xff7fb0), 6);
    }
    tub(cr);
}

void draw_shelf(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    for (double x : {50.0, w - 50}) {
        cairo_move_to(cr, x - 12, 38);
        cairo_line_to(cr, x + 12, 38);
        cairo_line_to(cr, x, 66);
        cairo_close_path(cr);
        set_color(cr, rgb(0xb8b0d0));
        cairo_fill_preserve(cr);
        stroke_ink(cr, ink, 3, 0.6);
    }
    rounded_rect(cr, 6, 18, w - 12, 22, 10);
    vertical_gradient(cr, 18, 40, white, rgb(0xe6defa));
    cairo_fill_preserve(cr);
    stroke_ink(cr, ink, 4, 0.7);
}

// ---- The soaps and their forms -------------------------------------------------------------

// The letter's outline in a soap picture, standing on the common bottom line.
void soap_letter_path(cairo_t* cr, int i) {
    const std::string t = letter_of(i);
    const double size = fit_text_size(t, soap_box, soap_box);
    const InkBox ink_box = measure_text(t, size);
    text_path(cr, t, size, soap_size / 2.0, soap_bottom - ink_box.h / 2);
}

Rgb soap_color(int i) {
    return lighten(letter_color(i), 0.4);
}

void draw_soap(Canvas& c, int i) {
    cairo_t* cr = c.cr();
    const Rgb col = soap_color(i);
    soap_letter_path(cr, i);
    cairo_set_line_width(cr, 10);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, darken(col, 0.2));
    cairo_stroke_preserve(cr);
    vertical_gradient(cr, soap_bottom - soap_box, soap_bottom, lighten(col, 0.55), col);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    set_color(cr, white, 0.7);
    cairo_stroke(cr);
    // A soapy gloss on the upper part of the letter.
    cairo_save(cr);
    soap_letter_path(cr, i);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, soap_size, soap_bottom - soap_box * 0.55);
    set_color(cr, white, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
}

void draw_soap_form(Canvas& c, int i) {
    cairo_t* cr = c.cr();
    soap_letter_path(cr, i);
    cairo_set_line_width(cr, 10);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, white, 0.65);
    cairo_stroke_preserve(cr);
    set_color(cr, white, 0.4);
    cairo_fill_preserve(cr);
    const double dash[] = {9, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 3.5);
    set_color(cr, darken(soap_color(i), 0.35), 0.8);
    cairo_stroke(cr);
}

// ---- The foam particles --------------------------------------------------------------------

constexpr int particle_sizes[9] = {30, 36, 42, 48, 26, 34, 40, 46, 38};
const Rgb particle_tints[3] = {rgb(0xbfe9ff), rgb(0xffd1ea), rgb(0xe3d4ff)};

}  // namespace

void draw_foam_particle(Canvas& c, int index) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0 - 2;
    const Rgb tint = particle_tints[index % 3];
    cairo_pattern_t* p = cairo_pattern_create_radial(r * 0.8, r * 0.8, 0, r + 2, r + 2, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.75, tint.r, tint.g, tint.b, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, tint.r, tint.g, tint.b, 0.95);
    cairo_arc(cr, r + 2, r + 2, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    stroke_ink(cr, white, 2.5, 0.9);
    cairo_arc(cr, r * 0.7, r * 0.7, r * 0.25, 0, 2 * M_PI);
    set_color(cr, white, 0.9);
    cairo_fill(cr);
}

void add_bath_art(AssetPlan& plan) {
    add_picture(plan, "games/bath/bg.png", bg_w, bg_h, draw_bathroom);
    add_picture(plan, "games/bath/shelf.png", 300, 70, draw_shelf);
    for (int i = 0; i < 26; ++i) {
        const std::string t = letter_of(i);
        add_picture(plan, "games/bath/soap/" + t + ".png", soap_size, soap_size,
                    [i](Canvas& c) { draw_soap(c, i); });
        add_picture(plan, "games/bath/soapdish/" + t + "_form.png", soap_size, soap_size,
                    [i](Canvas& c) { draw_soap_form(c, i); });
    }
    for (int i = 0; i < 9; ++i)
        add_picture(plan, "games/bath/bubbles/bubble_" + std::to_string(i) + ".png",
                    particle_sizes[i], particle_sizes[i],
                    [i](Canvas& c) { draw_foam_particle(c, i); });
    add_bath_skeletons(plan);
    add_bath_sounds(plan);
}

}  // namespace lt::assets
