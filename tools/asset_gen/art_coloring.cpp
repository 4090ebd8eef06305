// The colouring game's art under "infinite_games/coloring/": the eight pictures as skeletons with
// their stock previews, the grid paper, the screen's background, picture frame, palette blob and
// ring and progress bar, and the gallery's frame and page dots.

#include <cmath>

#include "tools/asset_gen/coloring_kit.h"
#include "tools/asset_gen/families.h"
#include "tools/asset_gen/picture.h"

namespace lt::assets {

namespace {

using namespace palette;

const std::string dir = "infinite_games/coloring/";

// 1440 x 800, drawn at the stage's centre: a sunny wall of polka dots with an artist's palette
// board under the colour buttons (room x 760..1010, y 100..450).
void screen_background(Canvas& c) {
    cairo_t* cr = c.cr();
    vertical_gradient(cr, 0, c.height(), rgb(0xfff3c4), rgb(0xffd98a));
    cairo_paint(cr);
    for (int row = 0; row < 18; ++row)
        for (int col = 0; col < 30; ++col) {
            cairo_arc(cr, col * 50 + (row % 2) * 25, row * 46 + 10, 7, 0, 2 * M_PI);
            set_color(cr, white, 0.45);
            cairo_fill(cr);
        }
    // The palette board (a room point plus (208, 112) is its place in this picture).
    auto board = [](cairo_t* r) {
        cairo_new_path(r);
        cairo_save(r);
        cairo_translate(r, 1093, 390);
        cairo_scale(r, 150, 200);
        cairo_arc(r, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(r);
    };
    soft_shadow(
        c,
        [&](cairo_t* r) {
            board(r);
            cairo_fill(r);
        },
        0, 10, 14, 0.3);
    board(cr);
    vertical_gradient(cr, 190, 590, rgb(0xf2c98f), rgb(0xd99a5a));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    set_color(cr, rgb(0xa86a34));
    cairo_stroke(cr);
    // Its thumb hole.
    cairo_arc(cr, 1010, 560, 22, 0, 2 * M_PI);
    set_color(cr, rgb(0xffe6ad));
    cairo_fill_preserve(cr);
    set_color(cr, rgb(0xa86a34));
    cairo_stroke(cr);
}

// 720 x 420 around the picture's 664 x 372 window; the picture is drawn a little larger than the
// window, so it never shows an edge, and its square corners stay inside the frame's rounded ones.
void picture_frame(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), hole_w = 664, hole_h = 372;
    const double hx = (w - hole_w) / 2, hy = (h - hole_h) / 2;
    rounded_rect(cr, 4, 4, w - 8, h - 8, 16);
    vertical_gradient(cr, 0, h, rgb(0xff8fc0), rgb(0xe8508f));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 5);
    set_color(cr, ink);
    cairo_stroke(cr);
    // Little lights around the frame.
    for (int i = 0; i < 24; ++i) {
        const double t = i / 24.0;
        double x, y;
        if (t < 0.3)
            x = 16 + (w - 32) * t / 0.3, y = 13;
        else if (t < 0.5)
            x = w - 13, y = 13 + (h - 26) * (t - 0.3) / 0.2;
        else if (t < 0.8)
            x = w - 16 - (w - 32) * (t - 0.5) / 0.3, y = h - 13;
        else
            x = 13, y = h - 13 - (h - 26) * (t - 0.8) / 0.2;
        cairo_arc(cr, x, y, 4.5, 0, 2 * M_PI);
        set_color(cr, i % 2 ? yellow : white);
        cairo_fill(cr);
    }
    rounded_rect(cr, hx - 4, hy - 4, hole_w + 8, hole_h + 8, 14);
    cairo_set_line_width(cr, 5);
    set_color(cr, ink);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    rounded_rect(cr, hx, hy, hole_w, hole_h, 12);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A round blob of paint, white so the button's colour tints it, with light and a rim.
void paint_blob(Canvas& c) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    soft_shadow(
        c,
        [&](cairo_t* s) {
            cairo_arc(s, r, r + 2, r - 7, 0, 2 * M_PI);
            cairo_fill(s);
        },
        0, 3, 3, 0.35);
    cairo_arc(cr, r, r, r - 6, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(r * 0.8, r * 0.75, 2, r, r, r - 6);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.75, 0.93, 0.93, 0.93);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.72, 0.72);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 3);
    set_color(cr, rgb(0x555555));
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, r * 0.72, r * 0.62);
    cairo_scale(cr, r * 0.3, r * 0.18);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_color(cr, white, 0.85);
    cairo_fill(cr);
}

// The ring around the selected colour.
void selection_ring(Canvas& c) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    soft_shadow(
        c,
        [&](cairo_t* s) {
            cairo_arc(s, r, r, r - 9, 0, 2 * M_PI);
            cairo_set_line_width(s, 9);
            cairo_stroke(s);
        },
        0, 2, 3, 0.4);
    cairo_arc(cr, r, r, r - 9, 0, 2 * M_PI);
    cairo_set_line_width(cr, 9);
    set_color(cr, white);
    cairo_stroke(cr);
    cairo_arc(cr, r, r, r - 9, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2);
    set_color(cr, ink, 0.6);
    cairo_stroke(cr);
}

void progress_trough(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    rounded_rect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    set_color(cr, white);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, ink);
    cairo_stroke(cr);
    rounded_rect(cr, 8, 8, w - 16, h - 16, (h - 16) / 2);
    set_color(cr, rgb(0xe3e8f0));
    cairo_fill(cr);
}

void progress_fill(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    rounded_rect(cr, 8, 8, w - 16, h - 16, (h - 16) / 2);
    vertical_gradient(cr, 8, h - 8, rgb(0x9be15d), rgb(0x2fae4a));
    cairo_fill(cr);
    rounded_rect(cr, 14, 11, w - 28, (h - 16) * 0.35, (h - 16) * 0.17);
    set_color(cr, white, 0.45);
    cairo_fill(cr);
}

// 256 x 160 around a preview of 246 x 147 (the gallery scales both so).
void gallery_frame(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), hole_w = 246, hole_h = 147;
    rounded_rect(cr, 1, 1, w - 2, h - 2, 10);
    vertical_gradient(cr, 0, h, rgb(0xffc34d), orange);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    set_color(cr, ink);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    rounded_rect(cr, (w - hole_w) / 2, (h - hole_h) / 2, hole_w, hole_h, 5);
    cairo_fill(cr);
}

void page_dot(Canvas& c, Rgb fill) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    cairo_arc(cr, r, r, r - 2, 0, 2 * M_PI);
    set_color(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    set_color(cr, ink, 0.8);
    cairo_stroke(cr);
}

}  // namespace

void add_coloring_art(AssetPlan& plan) {
    using namespace coloring;
    for (const Picture& picture :
         {balloon(), beach(), ox(), lamb(), lemurs_and_crab(), piggy_dog(), seal(), space()}) {
        const auto spec = picture_spec(picture);
        add_skeleton(plan, spec);
        add_picture(plan, dir + "previews/spr_preview_" + picture.name + ".png", 632, 378,
                    [spec](Canvas& c) { draw_stock_preview(c, *spec); });
    }
    add_picture(plan, dir + "spr_bgrid.png", 32, 32, draw_grid_paper);
    add_picture(plan, dir + "spr_bg.png", 1440, 800, screen_background);
    add_picture(plan, dir + "spr_frame.png", 720, 420, picture_frame);
    add_picture(plan, dir + "grey.png", 76, 76, paint_blob);
    add_picture(plan, dir + "select.png", 96, 96, selection_ring);
    add_picture(plan, dir + "spr_progress_bg.png", 360, 36, progress_trough);
    add_picture(plan, dir + "spr_progress.png", 360, 36, progress_fill);
    add_picture(plan, dir + "gallery/frame_small.png", 256, 160, gallery_frame);
    add_picture(plan, dir + "gallery/dot_small.png", 16, 16, [](Canvas& c) { page_dot(c, white); });
    add_picture(plan, dir + "gallery/dot_big.png", 24, 24, [](Canvas& c) { page_dot(c, orange); });
    coloring::add_coloring_sounds(plan);
}

}  // namespace lt::assets
