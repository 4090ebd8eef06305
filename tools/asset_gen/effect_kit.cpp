#include "tools/asset_gen/effect_kit.h"

#include <cmath>

namespace lt::assets {

void stroke_ink(cairo_t* cr, Rgb c, double w, double alpha) {
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, c, alpha);
    cairo_stroke(cr);
}

void draw_glow_disc(Canvas& c, Rgb inner, Rgb outer) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(r, r, 0, r, r, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.45, outer.r, outer.g, outer.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void draw_rays(Canvas& c, int count, Rgb color) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    cairo_push_group(cr);
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * M_PI / count, half = M_PI / count * 0.55;
        cairo_move_to(cr, r, r);
        cairo_arc(cr, r, r, r, a - half, a + half);
        cairo_close_path(cr);
    }
    set_color(cr, color);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = cairo_pattern_create_radial(r, r, r * 0.1, r, r, r);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.55, 0, 0, 0, 0.75);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

void draw_sparkle(Canvas& c, Rgb color) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    star_path(cr, r, r, r - 2, r * 0.28, 4);
    set_color(cr, color);
    cairo_fill(cr);
    cairo_arc(cr, r, r, r * 0.22, 0, 2 * M_PI);
    set_color(cr, palette::white);
    cairo_fill(cr);
}

std::vector<Key> pop_in(double at, double size) {
    return {{0, 0, 0},
            {at, 0, 0},
            {at + 6, 1.25 * size, 1.25 * size},
            {at + 10, 0.9 * size, 0.9 * size},
            {at + 14, size, size}};
}

}  // namespace lt::assets
