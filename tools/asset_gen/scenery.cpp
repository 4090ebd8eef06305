#include "tools/asset_gen/scenery.h"

#include <cmath>
#include <tuple>

namespace lt::assets {

using namespace palette;

void cloud(cairo_t* cr, double cx, double cy, double s, double alpha) {
    cairo_new_path(cr);
    for (auto [dx, dy, r] : {std::tuple{-0.55, 0.12, 0.36}, std::tuple{-0.15, -0.12, 0.46},
                             std::tuple{0.35, 0.0, 0.4}, std::tuple{0.72, 0.16, 0.26}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + dx * s, cy + dy * s, r * s, 0, 2 * M_PI);
    }
    rounded_rect(cr, cx - 0.8 * s, cy + 0.02 * s, 1.7 * s, 0.4 * s, 0.2 * s);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set_color(cr, white, alpha);
    cairo_fill(cr);
}

void hill(cairo_t* cr, double w, double h, double base, double amp, double phase, Rgb top,
          Rgb bottom) {
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 8)
        cairo_line_to(cr, x,
                      base - amp * std::sin(x / w * 2.6 * M_PI + phase) -
                          amp * 0.4 * std::sin(x / w * 7.1 * M_PI + phase * 2));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    vertical_gradient(cr, base - amp, h, top, bottom);
    cairo_fill(cr);
}

void round_tree(cairo_t* cr, double x, double ground, double s, Rgb leaves, Rgb fruit) {
    const Rgb bark = rgb(0x9a6a3f);
    // Trunk.
    cairo_move_to(cr, x - s * 0.07, ground);
    cairo_curve_to(cr, x - s * 0.05, ground - s * 0.3, x - s * 0.05, ground - s * 0.45,
                   x - s * 0.04, ground - s * 0.55);
    cairo_line_to(cr, x + s * 0.04, ground - s * 0.55);
    cairo_curve_to(cr, x + s * 0.05, ground - s * 0.45, x + s * 0.05, ground - s * 0.3,
                   x + s * 0.07, ground);
    cairo_close_path(cr);
    set_color(cr, bark);
    cairo_fill(cr);
    // Canopy: overlapping balls, darker below.
    const double cy = ground - s * 0.68;
    cairo_new_path(cr);
    for (auto [dx, dy, r] : {std::tuple{0.0, -0.12, 0.3}, std::tuple{-0.22, 0.04, 0.24},
                             std::tuple{0.22, 0.04, 0.24}, std::tuple{0.0, 0.1, 0.26}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + dx * s, cy + dy * s, r * s, 0, 2 * M_PI);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    vertical_gradient(cr, cy - s * 0.42, cy + s * 0.36, lighten(leaves, 0.25), darken(leaves, 0.1));
    cairo_fill(cr);
    cairo_arc(cr, x - s * 0.1, cy - s * 0.2, s * 0.1, 0, 2 * M_PI);
    set_color(cr, white, 0.22);
    cairo_fill(cr);
    for (auto [dx, dy] : {std::pair{-0.18, 0.02}, std::pair{0.14, -0.12}, std::pair{0.2, 0.14},
                          std::pair{-0.05, 0.18}, std::pair{0.02, -0.26}}) {
        cairo_arc(cr, x + dx * s, cy + dy * s, s * 0.035, 0, 2 * M_PI);
        set_color(cr, fruit);
        cairo_fill(cr);
    }
}

void flower(cairo_t* cr, double x, double y, double r, Rgb petal) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + r * 3);
    cairo_set_line_width(cr, std::max(1.5, r * 0.3));
    set_color(cr, rgb(0x3f9f45));
    cairo_stroke(cr);
    for (int p = 0; p < 5; ++p) {
        const double a = p * 2 * M_PI / 5 - M_PI / 2;
        cairo_arc(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.78, 0, 2 * M_PI);
        set_color(cr, petal);
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
    set_color(cr, rgb(0xfff3a0));
    cairo_fill(cr);
}

void sun(cairo_t* cr, double x, double y, double r) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, r * 0.3, x, y, r * 4);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.98, 0.8, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.98, 0.8, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, y, r * 4, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, x + std::cos(a - 0.09) * r * 1.2, y + std::sin(a - 0.09) * r * 1.2);
        cairo_line_to(cr, x + std::cos(a) * r * 1.75, y + std::sin(a) * r * 1.75);
        cairo_line_to(cr, x + std::cos(a + 0.09) * r * 1.2, y + std::sin(a + 0.09) * r * 1.2);
        cairo_close_path(cr);
        set_color(cr, rgb(0xffe066), 0.75);
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    vertical_gradient(cr, y - r, y + r, rgb(0xfff1a6), yellow);
    cairo_fill(cr);
}

}  // namespace lt::assets
