// The ad SDK stand-in's own pictures under "UI/ads/": the full-screen test interstitial (sky,
// sun and hills under a big "Test ad" sticker), its close button and the test banner.

#include <cmath>

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/picture.h"

namespace lt::assets {

namespace {

using namespace palette;

void interstitial(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    vertical_gradient(cr, 0, h, lighten(sky, 0.35), sky);
    cairo_paint(cr);
    // The sun with short rays.
    const double sx = w * 0.11, sy = h * 0.17;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, sx + std::cos(a) * 60, sy + std::sin(a) * 60);
        cairo_line_to(cr, sx + std::cos(a) * 80, sy + std::sin(a) * 80);
    }
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, yellow);
    cairo_stroke(cr);
    candy_circle(cr, sx, sy, 46, yellow, 5);
    // Two rolling hills.
    const Rgb hills[2] = {lime, green};
    for (int k = 0; k < 2; ++k) {
        const double base = h * (0.72 + 0.1 * k);
        cairo_move_to(cr, 0, h);
        cairo_line_to(cr, 0, base);
        for (double x = 0; x <= w; x += 8)
            cairo_line_to(cr, x, base - std::sin(x / w * M_PI * (2 + k) + k) * h * 0.06);
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        vertical_gradient(cr, base - h * 0.08, h, lighten(hills[k], 0.15), hills[k]);
        cairo_fill(cr);
    }
    StickerStyle title;
    title.top = white;
    title.bottom = lighten(pink, 0.6);
    title.outline = darken(pink, 0.35);
    title.outline_width = 10;
    sticker_text(cr, "Test ad", fit_text_size("Test ad", w * 0.55, h * 0.26), w / 2, h * 0.47,
                 title);
}

void close_button(Canvas& c) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    cairo_arc(cr, r, r, r - 2, 0, 2 * M_PI);
    set_color(cr, ink, 0.75);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, white, 0.9);
    cairo_stroke(cr);
    const double m = r * 0.62;
    cairo_move_to(cr, m, m);
    cairo_line_to(cr, 2 * r - m, 2 * r - m);
    cairo_move_to(cr, 2 * r - m, m);
    cairo_line_to(cr, m, 2 * r - m);
    cairo_set_line_width(cr, r * 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, white);
    cairo_stroke(cr);
}

// A 320 x 50 banner at twice the size: a white strip with a "Test banner" label.
void banner(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    vertical_gradient(cr, 0, h, white, rgb(0xe8f4ff));
    cairo_paint(cr);
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    cairo_set_line_width(cr, 4);
    set_color(cr, grey);
    cairo_stroke(cr);
    text_path(cr, "Test banner", fit_text_size("Test banner", w * 0.6, h * 0.5), w / 2, h / 2);
    set_color(cr, ink);
    cairo_fill(cr);
}

}  // namespace

void add_ad_art(AssetPlan& plan) {
    add_picture(plan, "UI/ads/interstitial.png", 1024, 576, interstitial);
    add_picture(plan, "UI/ads/close.png", 96, 96, close_button);
    // The in-house promo's close button is the same cross.
    add_picture(plan, "UI/promo/close.png", 96, 96, close_button);
    add_picture(plan, "UI/ads/banner.png", 640, 100, banner);
}

}  // namespace lt::assets
