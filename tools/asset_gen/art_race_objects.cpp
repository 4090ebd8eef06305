// The race's still road objects: the start arch in two parts (the far post behind the rider, the
// near post and banner in front), the finish arch, the loop in two parts (the front band and the
// back band with its legs), the two ramps and the fire tube of the finish. Each is held where the
// track places it, as the game expects: the arches and ramps by their foot on the road line, the
// loop by the foot of its entry.

#include <cmath>

#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/race_art.h"

namespace lt::assets {

namespace {

using namespace palette;

const std::string root = "infinite_games/race/obstacles/";

// The loop's ring in its pictures (pixels, at the game's half scale): centre, inner and outer
// radius; the rider's wheels run on the inner edge.
constexpr double ring_cx = 260, ring_cy = 256, ring_in = 220, ring_out = 252;

void post(cairo_t* cr, double x, double top, double bottom, double w, Rgb a, Rgb b) {
    rounded_rect(cr, x - w / 2, top, w, bottom - top, w / 2);
    vertical_gradient(cr, top, bottom, a, b);
    cairo_fill_preserve(cr);
    race_ink(cr, 5);
    for (double y = top + 30; y < bottom - 20; y += 60) {
        cairo_rectangle(cr, x - w / 2 + 3, y, w - 6, 28);
        set_color(cr, white, 0.85);
        cairo_fill(cr);
    }
}

void draw_start_back(Canvas& c) {
    post(c.cr(), 70, 60, c.height() - 4, 34, lighten(blue, 0.2), darken(blue, 0.2));
}

void banner(cairo_t* cr, double x0, double y0, double x1, double y1, double h, const char* text,
            Rgb color, bool checks) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x1, y1 + h);
    cairo_line_to(cr, x0, y0 + h);
    cairo_close_path(cr);
    set_color(cr, color);
    cairo_fill_preserve(cr);
    race_ink(cr, 5);
    if (checks) {
        for (int i = 0; i < 12; ++i)
            for (int row = 0; row < 2; ++row) {
                if ((i + row) % 2) continue;
                const double t0 = i / 12.0, t1 = (i + 1) / 12.0;
                const double ax = x0 + (x1 - x0) * t0, bx = x0 + (x1 - x0) * t1;
                const double ay = y0 + (y1 - y0) * t0 + row * 14,
                             by = y0 + (y1 - y0) * t1 + row * 14;
                cairo_move_to(cr, ax, ay);
                cairo_line_to(cr, bx, by);
                cairo_line_to(cr, bx, by + 14);
                cairo_line_to(cr, ax, ay + 14);
                cairo_close_path(cr);
                set_color(cr, ink);
                cairo_fill(cr);
            }
    }
    const double size = fit_text_size(text, std::abs(x1 - x0) * 0.8, h * (checks ? 0.45 : 0.7));
    StickerStyle s;
    s.top = white;
    s.bottom = rgb(0xfff1b0);
    s.outline_width = 5;
    s.shadow = 0;
    sticker_text(cr, text, size, (x0 + x1) / 2, (y0 + y1) / 2 + h * (checks ? 0.68 : 0.5), s);
}

void draw_start_front(Canvas& c) {
    cairo_t* cr = c.cr();
    const double h = c.height(), w = c.width();
    post(cr, w - 70, 130, h - 4, 38, lighten(red, 0.2), darken(red, 0.2));
    banner(cr, 60, 60, w - 60, 130, 96, "START", orange, false);
}

void draw_finish(Canvas& c) {
    cairo_t* cr = c.cr();
    const double base = 430;
    post(cr, 90, 40, base, 40, lighten(purple, 0.2), darken(purple, 0.2));
    post(cr, 330, 40, base, 40, lighten(purple, 0.2), darken(purple, 0.2));
    banner(cr, 70, 30, 350, 30, 90, "FINISH", white, true);
}

// A band of the ring between the two radii.
void ring_band(cairo_t* cr, double from, double to) {
    cairo_new_path(cr);
    cairo_arc(cr, ring_cx, ring_cy, ring_out, from, to);
    cairo_arc_negative(cr, ring_cx, ring_cy, ring_in, to, from);
    cairo_close_path(cr);
}

void draw_loop_front(Canvas& c) {
    cairo_t* cr = c.cr();
    ring_band(cr, 0, 2 * M_PI);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(ring_cx, ring_cy, ring_in, ring_cx, ring_cy, ring_out);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.85, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.55, 0.1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    race_ink(cr, 5);
    // Stripes round the band.
    for (int i = 0; i < 24; i += 2) {
        const double a = i * M_PI / 12;
        ring_band(cr, a, a + M_PI / 24);
        set_color(cr, white, 0.6);
        cairo_fill(cr);
    }
}

void draw_loop_back(Canvas& c) {
    cairo_t* cr = c.cr();
    const double h = c.height();
    // The legs from the ring to the road.
    for (double x : {ring_cx - 150, ring_cx + 150}) {
        cairo_move_to(cr, x, ring_cy + 120);
        cairo_line_to(cr, x + (x < ring_cx ? -30 : 30), h - 6);
        cairo_set_line_width(cr, 18);
        set_color(cr, ink);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 11);
        set_color(cr, grey);
        cairo_stroke(cr);
    }
    cairo_arc(cr, ring_cx, ring_cy, ring_out + 8, 0, 2 * M_PI);
    cairo_arc_negative(cr, ring_cx, ring_cy, ring_in - 10, 2 * M_PI, 0);
    cairo_close_path(cr);
    set_color(cr, darken(orange, 0.35));
    cairo_fill(cr);
}

// A ramp rising to the right to 0.9 of its height, with a rail along its top and legs.
void draw_ramp(Canvas& c, Rgb color) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), top = h * 0.1;
    cairo_move_to(cr, 4, h - 3);
    cairo_line_to(cr, w - 4, top);
    cairo_line_to(cr, w - 4, h - 3);
    cairo_close_path(cr);
    vertical_gradient(cr, top, h, lighten(color, 0.25), darken(color, 0.2));
    cairo_fill_preserve(cr);
    race_ink(cr, 5);
    for (double t = 0.3; t < 0.95; t += 0.2) {
        const double x = 4 + (w - 8) * t;
        cairo_move_to(cr, x, h - 3);
        cairo_line_to(cr, x, h - 3 - (h - 3 - top) * t);
        race_ink(cr, 3);
    }
    cairo_move_to(cr, 4, h - 8);
    cairo_line_to(cr, w - 4, top - 6);
    cairo_set_line_width(cr, 8);
    set_color(cr, yellow);
    cairo_stroke(cr);
}

void draw_tube(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    rounded_rect(cr, 4, 2, w - 8, h - 4, 4);
    vertical_gradient(cr, 0, h, rgb(0xd8dde8), rgb(0x6c7690));
    cairo_fill_preserve(cr);
    race_ink(cr, 3);
    rounded_rect(cr, 2, 2, w - 4, 8, 4);
    set_color(cr, rgb(0x9aa5b8));
    cairo_fill_preserve(cr);
    race_ink(cr, 3);
}

}  // namespace

void add_race_objects(AssetPlan& plan) {
    add_picture(plan, root + "start_back.png", 520, 560, draw_start_back, 1, Origin{260, 560});
    add_picture(plan, root + "start_front.png", 520, 560, draw_start_front, 1, Origin{260, 560});
    add_picture(plan, root + "finish.png", 400, 440, draw_finish, 1, Origin{16, 430});
    // Origin: the foot of the entry, 50 pixels right of the ring's centre, 16 below its inner edge.
    const Origin loop_foot{ring_cx + 50, ring_cy + ring_in + 16};
    add_picture(plan, root + "petlia_part_1.png", 520, 540, draw_loop_front, 1, loop_foot);
    add_picture(plan, "infinite_games/race/obstacles/petlia_part_2.png", 520, 540, draw_loop_back,
                1, loop_foot);
    add_picture(
        plan, root + "tramplin_0.png", 280, 110, [](Canvas& c) { draw_ramp(c, rgb(0x31a8f0)); }, 1,
        Origin{140, 110});
    add_picture(
        plan, root + "tramplin_1.png", 400, 150, [](Canvas& c) { draw_ramp(c, rgb(0x9b6bff)); }, 1,
        Origin{200, 150});
    add_picture(plan, "infinite_games/race/effects/tube.png", 18, 60, draw_tube);
}

}  // namespace lt::assets
