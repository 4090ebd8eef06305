// The find-the-letter game's two backgrounds, 1440 x 800 so that they fill the widest and the
// tallest screens, drawn centred on the stage. The crowd covers the middle and the lower part of
// the stage, so both keep it calm: the insects' garden is a sunny lawn with flowers and leaves at
// its edges, the balloons' sky is open blue with soft clouds and green hills at the bottom.

#include <cmath>
#include <tuple>

#include "tools/asset_gen/find_woods_art.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/scenery.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr int bg_w = 1440, bg_h = 800;
// The stage's top edge and the lawn's far edge on the background.
constexpr double stage_top = (bg_h - 575) / 2.0;
constexpr double lawn_top = stage_top + 105;

// A leaf with a middle vein, pointing along `angle` from its stalk at (x, y).
void leaf(cairo_t* cr, double x, double y, double length, double angle, Rgb color) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.32, length * 0.75, -length * 0.28, length, 0);
    cairo_curve_to(cr, length * 0.75, length * 0.28, length * 0.3, length * 0.32, 0, 0);
    cairo_close_path(cr);
    set_color(cr, color);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    set_color(cr, darken(color, 0.25));
    cairo_stroke(cr);
    cairo_move_to(cr, length * 0.08, 0);
    cairo_line_to(cr, length * 0.85, 0);
    cairo_set_line_width(cr, 2.5);
    set_color(cr, lighten(color, 0.35));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A tall plant growing from the bottom edge at x, `height` tall, its leaves alternating and leaning
// toward the middle of the picture (lean 1 rightward, -1 leftward).
void plant(cairo_t* cr, double x, double height, double lean) {
    const double top_x = x + lean * 50, top_y = bg_h - height;
    cairo_move_to(cr, x, bg_h);
    cairo_curve_to(cr, x, bg_h - height * 0.4, top_x, bg_h - height * 0.7, top_x, top_y);
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, rgb(0x3a9a48));
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        const double t = 0.2 + i * 0.15, side = i % 2 ? 1 : -1;
        const double lx = x + lean * 50 * t * t, ly = bg_h - height * t;
        const double angle = side > 0 ? -0.5 + 0.1 * i : M_PI + 0.5 - 0.1 * i;
        leaf(cr, lx, ly, 120 - 10 * i, angle, i % 2 ? rgb(0x3fae4d) : rgb(0x57c45a));
    }
}

// A spotted toadstool standing on (x, ground).
void toadstool(cairo_t* cr, double x, double ground, double s) {
    rounded_rect(cr, x - s * 0.16, ground - s * 0.62, s * 0.32, s * 0.62, s * 0.12);
    vertical_gradient(cr, ground - s * 0.6, ground, rgb(0xfffbef), rgb(0xeadfc6));
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.55, ground - s * 0.55);
    cairo_curve_to(cr, x - s * 0.5, ground - s * 1.1, x + s * 0.5, ground - s * 1.1, x + s * 0.55,
                   ground - s * 0.55);
    cairo_close_path(cr);
    vertical_gradient(cr, ground - s, ground - s * 0.55, rgb(0xff6b5e), rgb(0xe03b3b));
    cairo_fill(cr);
    for (auto [dx, dy, r] : {std::tuple{-0.28, 0.66, 0.08}, std::tuple{0.05, 0.86, 0.1},
                             std::tuple{0.32, 0.68, 0.07}}) {
        cairo_arc(cr, x + dx * s, ground - dy * s, r * s, 0, 2 * M_PI);
        set_color(cr, white, 0.95);
        cairo_fill(cr);
    }
}

// A tuft of grass blades on (x, ground).
void tuft(cairo_t* cr, double x, double ground, double s, Rgb color) {
    for (int i = -2; i <= 2; ++i) {
        const double tip_x = x + i * s * 0.22, lean = i * s * 0.12;
        cairo_move_to(cr, x + i * s * 0.07 - s * 0.05, ground);
        cairo_curve_to(cr, tip_x - s * 0.04, ground - s * 0.5, tip_x + lean, ground - s * 0.8,
                       tip_x + lean * 1.4, ground - s * (1 - 0.12 * std::abs(i)));
        cairo_curve_to(cr, tip_x + lean, ground - s * 0.6, tip_x + s * 0.05, ground - s * 0.3,
                       x + i * s * 0.07 + s * 0.05, ground);
        cairo_close_path(cr);
    }
    set_color(cr, color);
    cairo_fill(cr);
}

// A daisy lying in the lawn, seen from above.
void daisy(cairo_t* cr, double x, double y, double r) {
    for (int p = 0; p < 8; ++p) {
        const double a = p * M_PI / 4;
        cairo_save(cr);
        cairo_translate(cr, x + std::cos(a) * r * 0.7, y + std::sin(a) * r * 0.5);
        cairo_rotate(cr, a);
        cairo_scale(cr, r * 0.55, r * 0.25);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set_color(cr, white, 0.95);
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r * 0.32, 0, 2 * M_PI);
    set_color(cr, yellow);
    cairo_fill(cr);
}

// A spread of numbers in 0..1, the same every run.
double spread(int i, double k) {
    return std::fmod(i * k, 1.0);
}

// The insects' garden.
void garden(Canvas& c) {
    cairo_t* cr = c.cr();
    vertical_gradient(cr, 0, lawn_top, rgb(0x7fd0ff), rgb(0xe4f7ff));
    cairo_paint(cr);
    sun(cr, 1290, 70, 44);
    cloud(cr, 260, 70, 70, 0.95);
    cloud(cr, 760, 50, 50, 0.8);
    cloud(cr, 1050, 95, 56, 0.85);
    // A hedge and trees along the far edge of the lawn.
    hill(cr, bg_w, bg_h, lawn_top - 6, 14, 0.7, rgb(0x5cbf5a), rgb(0x3f9f45));
    for (int i = 0; i < 9; ++i)
        round_tree(cr, 40 + i * 170.0 + 40 * std::sin(i * 1.9), lawn_top + 6,
                   110 + 40 * spread(i, 0.618), rgb(0x43a84e), i % 2 ? red : orange);
    // The lawn, lighter toward the middle, with soft mown stripes.
    cairo_rectangle(cr, 0, lawn_top, bg_w, bg_h - lawn_top);
    vertical_gradient(cr, lawn_top, bg_h, rgb(0xb5e67f), rgb(0x8fd35f));
    cairo_fill(cr);
    for (int i = 0; i < 10; i += 2) {
        cairo_rectangle(cr, i * bg_w / 10.0, lawn_top, bg_w / 10.0, bg_h - lawn_top);
        set_color(cr, white, 0.07);
        cairo_fill(cr);
    }
    for (int i = 0; i < 90; ++i) {
        const double x = 20 + spread(i, 0.618) * (bg_w - 40);
        const double y = lawn_top + 30 + spread(i, 0.377) * (bg_h - lawn_top - 50);
        if (i % 3 == 0)
            daisy(cr, x, y, 7 + 3 * spread(i, 0.29));
        else
            tuft(cr, x, y, 14 + 6 * spread(i, 0.41), rgb(0x6cbf4a));
    }
    // Tall leafy plants at the sides, flowers and toadstools along the bottom edge, where every
    // screen shape shows some of them.
    plant(cr, 130, 470, 1);
    plant(cr, bg_w - 130, 450, -1);
    for (int i = 0; i < 18; ++i) {
        const double x = 180 + i * (bg_w - 360) / 17.0;
        flower(cr, x, 660 + 60 * spread(i, 0.618), 12 + 4 * spread(i, 0.33), letter_color(i));
    }
    toadstool(cr, 240, 705, 80);
    toadstool(cr, 300, 720, 50);
    toadstool(cr, 1200, 712, 74);
}

// A soft rainbow arc standing on (cx, cy).
void rainbow(cairo_t* cr, double cx, double cy, double r) {
    const Rgb bands[] = {red, orange, yellow, green, blue, purple};
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, cx, cy, r - i * 16, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 16);
        set_color(cr, bands[i], 0.45);
        cairo_stroke(cr);
    }
}

// The balloons' sky.
void open_sky(Canvas& c) {
    cairo_t* cr = c.cr();
    vertical_gradient(cr, 0, bg_h, rgb(0x3f9df5), rgb(0xc9ecff));
    cairo_paint(cr);
    rainbow(cr, 470, 745, 430);
    sun(cr, 1090, 150, 56);
    for (int i = 0; i < 11; ++i) {
        const double x = 80 + spread(i, 0.618) * (bg_w - 160);
        const double y = 60 + spread(i, 0.414) * 520;
        // Clouds over the middle are fainter, so the balloons stand out.
        const double middle = std::abs(x - bg_w / 2.0) < 420 && y > 220 ? 0.45 : 0.9;
        cloud(cr, x, y, 40 + 40 * spread(i, 0.31), middle);
    }
    hill(cr, bg_w, bg_h, bg_h - 95, 22, 0.4, rgb(0xa9e27a), rgb(0x78c957));
    hill(cr, bg_w, bg_h, bg_h - 50, 14, 2.1, rgb(0x7fd35f), rgb(0x4fb84a));
    for (int i = 0; i < 8; ++i)
        round_tree(cr, 60 + i * 190.0 + 30 * std::sin(i * 2.3), bg_h - 40 - 16 * spread(i, 0.6),
                   100 + 40 * spread(i, 0.45), rgb(0x3fae4d), i % 2 ? pink : yellow);
}

}  // namespace

void add_find_woods_backgrounds(AssetPlan& plan) {
    add_picture(plan, "games/find_woods/bg_bugs.png", bg_w, bg_h, garden);
    add_picture(plan, "games/find_woods/bg_balloons.png", bg_w, bg_h, open_sky);
}

}  // namespace lt::assets
