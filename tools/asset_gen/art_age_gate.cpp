// The age gate's art under "UI/age_gate/", for the grown-up who sets up the game: the white window
// with a bright rim, the blinking frame around the birth year, the Confirm button, the grey veil
// with the year wheel's box, the bar of OK and Cancel under it, and the pill behind the privacy
// link.

#include <cmath>

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/picture.h"

namespace lt::assets {

namespace {

using namespace palette;

// Little coloured dots along the window's lower corners: friendly, out of the texts' way.
void confetti(cairo_t* cr, double w, double h) {
    const Rgb colors[] = {pink, yellow, lime, purple, orange, teal};
    const double spots[][3] = {{60, 440, 9},  {96, 462, 6},  {48, 404, 5},  {130, 452, 4},
                               {840, 440, 9}, {804, 462, 6}, {852, 404, 5}, {770, 452, 4}};
    int i = 0;
    for (const auto& s : spots) {
        cairo_arc(cr, s[0] / 900 * w, s[1] / 500 * h, s[2], 0, 2 * M_PI);
        set_color(cr, colors[i++ % 6]);
        cairo_fill(cr);
    }
}

void window_picture(Canvas& c) {
    rimmed_panel(c, rgb(0x6cc3ff), white, white);
    confetti(c.cr(), c.width(), c.height());
}

// An outline only: the year and its two lines show through.
void year_frame(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    rounded_rect(cr, 5, 5, w - 10, h - 10, 26);
    cairo_set_line_width(cr, 8);
    set_color(cr, orange);
    cairo_stroke(cr);
}

void confirm_button(Canvas& c) {
    candy_rect(c.cr(), 4, 4, c.width() - 8, c.height() - 8, 30, yellow, 8);
}

// The veil, with the wheel's white box (rows are drawn 15 units below the picture's centre, in a
// window of 180 x 180) and a pale band behind the row at the centre.
void wheel_picture(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    rounded_rect(cr, 10, 10, w - 20, h - 20, 48);
    set_color(cr, rgb(0x586178), 0.97);
    cairo_fill(cr);
    const double bw = 250, top = cy - 92, bottom = cy + 114;
    soft_shadow(
        c,
        [&](cairo_t* s) {
            rounded_rect(s, cx - bw / 2, top + 4, bw, bottom - top, 30);
            cairo_fill(s);
        },
        0, 3, 10, 0.4);
    rounded_rect(cr, cx - bw / 2, top, bw, bottom - top, 30);
    set_color(cr, white);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    set_color(cr, rgb(0x6cc3ff));
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - bw / 2 + 3, cy - 40, bw - 6, 80);
    set_color(cr, lighten(yellow, 0.7));
    cairo_fill(cr);
}

// One half of the bar under the wheel, rounded at its outer end.
void wheel_button(Canvas& c, bool right) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), r = (h - 6) / 2;
    cairo_new_sub_path(cr);
    if (right) {
        cairo_move_to(cr, 0, 3);
        cairo_arc(cr, w - 3 - r, 3 + r, r, -M_PI / 2, M_PI / 2);
        cairo_line_to(cr, 0, h - 3);
    } else {
        cairo_move_to(cr, w, 3);
        cairo_line_to(cr, w, h - 3);
        cairo_arc(cr, 3 + r, 3 + r, r, M_PI / 2, M_PI * 1.5);
    }
    cairo_close_path(cr);
    set_color(cr, white);
    cairo_fill(cr);
}

// The dark pill behind the privacy link (drawn nine-sliced, 18-pixel borders).
void link_back(Canvas& c) {
    cairo_t* cr = c.cr();
    rounded_rect(cr, 1, 1, c.width() - 2, c.height() - 2, (c.height() - 2) / 2);
    set_color(cr, ink, 0.72);
    cairo_fill(cr);
}

}  // namespace

void add_age_gate_art(AssetPlan& plan) {
    add_picture(plan, "UI/age_gate/window.png", 900, 500, window_picture);
    add_picture(plan, "UI/age_gate/frame.png", 280, 150, year_frame);
    add_picture(plan, "UI/age_gate/confirm.png", 320, 92, confirm_button);
    add_picture(plan, "UI/age_gate/wheel.png", 900, 500, wheel_picture);
    add_picture(plan, "UI/age_gate/cancel.png", 170, 62, [](Canvas& c) { wheel_button(c, false); });
    add_picture(plan, "UI/age_gate/ok.png", 170, 62, [](Canvas& c) { wheel_button(c, true); });
    add_picture(plan, "UI/age_gate/link_back.png", 40, 40, link_back);
}

}  // namespace lt::assets
