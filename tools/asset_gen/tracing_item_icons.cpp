// Small pictures of the letters' item words, for the items the tracing character collects and the
// basket they fill: bright shapes with a deep outline, each drawn in a 100 x 100 box.

#include <cmath>
#include <functional>
#include <map>

#include "curriculum/word_table.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/tracing_art.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr double line = 4.5;

// Fills the current path (kept) with a gradient and strokes it in ink.
void paint(cairo_t* cr, Rgb fill, double top = 0, double bottom = 100, double light = 0.35) {
    vertical_gradient(cr, top, bottom, lighten(fill, light), fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, line);
    set_color(cr, ink);
    cairo_stroke(cr);
}
void shine(cairo_t* cr, double x, double y, double rx, double ry, double alpha = 0.55) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_color(cr, white, alpha);
    cairo_fill(cr);
}
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}
void dot(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set_color(cr, c);
    cairo_fill(cr);
}
void ink_line(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c = ink) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, c);
    cairo_stroke(cr);
}
void sparkle(cairo_t* cr, double x, double y, double r) {
    star_path(cr, x, y, r, r * 0.3, 4);
    set_color(cr, white);
    cairo_fill(cr);
}

void apple(cairo_t* cr) {
    ink_line(cr, 50, 32, 54, 12, 6, rgb(0x8a5a2b));
    ellipse(cr, 68, 18, 13, 7);
    paint(cr, green);
    cairo_move_to(cr, 50, 32);
    cairo_curve_to(cr, 30, 18, 8, 32, 11, 58);
    cairo_curve_to(cr, 14, 82, 34, 96, 50, 87);
    cairo_curve_to(cr, 66, 96, 86, 82, 89, 58);
    cairo_curve_to(cr, 92, 32, 70, 18, 50, 32);
    cairo_close_path(cr);
    paint(cr, red, 20, 95);
    shine(cr, 30, 50, 7, 12);
}

void sock(cairo_t* cr) {
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 30, 10);
        cairo_line_to(cr, 62, 10);
        cairo_line_to(cr, 62, 54);
        cairo_curve_to(cr, 62, 62, 68, 64, 78, 65);
        cairo_curve_to(cr, 96, 67, 96, 92, 78, 92);
        cairo_line_to(cr, 46, 92);
        cairo_curve_to(cr, 26, 92, 26, 66, 30, 58);
        cairo_close_path(cr);
    };
    shape();
    vertical_gradient(cr, 0, 100, lighten(blue, 0.3), blue);
    cairo_fill(cr);
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 10, 100, 12);
    set_color(cr, white);
    cairo_fill(cr);
    for (double y : {32.0, 46.0}) {
        cairo_rectangle(cr, 0, y, 100, 7);
        set_color(cr, yellow);
        cairo_fill(cr);
    }
    cairo_arc(cr, 84, 80, 14, 0, 2 * M_PI);
    cairo_arc(cr, 30, 86, 12, 0, 2 * M_PI);
    set_color(cr, pink);
    cairo_fill(cr);
    cairo_restore(cr);
    shape();
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, ink);
    cairo_stroke(cr);
}

void toy(cairo_t* cr) {  // a teddy bear's head
    const Rgb fur = rgb(0xc98a4b);
    for (double x : {24.0, 76.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, 26, 14, 0, 2 * M_PI);
        paint(cr, fur);
        dot(cr, x, 26, 7, rgb(0xf2c79a));
    }
    cairo_new_path(cr);
    cairo_arc(cr, 50, 56, 36, 0, 2 * M_PI);
    paint(cr, fur);
    ellipse(cr, 50, 70, 16, 12);
    set_color(cr, rgb(0xf6d8b4));
    cairo_fill(cr);
    dot(cr, 36, 50, 4.5, ink);
    dot(cr, 64, 50, 4.5, ink);
    ellipse(cr, 50, 64, 6, 4.5);
    set_color(cr, ink);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 68, 8, 0.2 * M_PI, 0.8 * M_PI);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    dot(cr, 28, 62, 5, rgb(0xff9db5));
    dot(cr, 72, 62, 5, rgb(0xff9db5));
}

void ink_bottle(cairo_t* cr) {
    cairo_new_path(cr);
    rounded_rect(cr, 38, 12, 24, 12, 3);
    paint(cr, rgb(0x333a55));
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 24);
    cairo_line_to(cr, 60, 24);
    cairo_line_to(cr, 60, 34);
    cairo_curve_to(cr, 82, 38, 86, 50, 86, 60);
    cairo_line_to(cr, 86, 80);
    cairo_curve_to(cr, 86, 90, 80, 92, 72, 92);
    cairo_line_to(cr, 28, 92);
    cairo_curve_to(cr, 20, 92, 14, 90, 14, 80);
    cairo_line_to(cr, 14, 60);
    cairo_curve_to(cr, 14, 50, 18, 38, 40, 34);
    cairo_close_path(cr);
    paint(cr, rgb(0x4a5bd6), 20, 95);
    cairo_new_path(cr);
    rounded_rect(cr, 28, 56, 44, 24, 5);
    set_color(cr, white);
    cairo_fill(cr);
    // A drop on the label.
    cairo_move_to(cr, 50, 60);
    cairo_curve_to(cr, 56, 68, 58, 72, 50, 76);
    cairo_curve_to(cr, 42, 72, 44, 68, 50, 60);
    set_color(cr, rgb(0x4a5bd6));
    cairo_fill(cr);
    shine(cr, 22, 60, 4, 10, 0.45);
}

void pizza(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 94);
    cairo_line_to(cr, 12, 24);
    cairo_curve_to(cr, 36, 8, 64, 8, 88, 24);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, rgb(0xffd54a));
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 24);
    cairo_curve_to(cr, 36, 8, 64, 8, 88, 24);
    cairo_line_to(cr, 84, 31);
    cairo_curve_to(cr, 62, 17, 38, 17, 16, 31);
    cairo_close_path(cr);
    paint(cr, rgb(0xe59a3c));
    for (auto [x, y] : {std::pair{40.0, 36.0}, std::pair{62.0, 40.0}, std::pair{50.0, 62.0}}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 8, 0, 2 * M_PI);
        paint(cr, red, y - 8, y + 8);
    }
    dot(cr, 33, 52, 3, green);
    dot(cr, 66, 56, 3, green);
}

void nut(cairo_t* cr) {  // an acorn
    ink_line(cr, 50, 20, 54, 8, 6, rgb(0x7a4e2a));
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 44);
    cairo_curve_to(cr, 22, 70, 38, 90, 50, 94);
    cairo_curve_to(cr, 62, 90, 78, 70, 78, 44);
    cairo_close_path(cr);
    paint(cr, rgb(0xe0a05a), 40, 95);
    shine(cr, 36, 60, 5, 10, 0.4);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 46);
    cairo_curve_to(cr, 14, 22, 86, 22, 86, 46);
    cairo_curve_to(cr, 70, 52, 30, 52, 14, 46);
    cairo_close_path(cr);
    paint(cr, rgb(0x8a5a2b));
    for (double x = 26; x <= 74; x += 12) ink_line(cr, x, 32, x + 6, 44, 2.5, rgb(0x5e3b1b));
}

void carrot(cairo_t* cr) {
    for (auto [dx, a] : {std::pair{-10.0, -0.5}, std::pair{0.0, 0.0}, std::pair{10.0, 0.5}}) {
        cairo_save(cr);
        cairo_translate(cr, 50 + dx, 26);
        cairo_rotate(cr, a);
        ellipse(cr, 0, -10, 6, 15);
        cairo_restore(cr);
        paint(cr, green);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 30);
    cairo_curve_to(cr, 36, 24, 64, 24, 70, 30);
    cairo_curve_to(cr, 74, 44, 58, 80, 50, 95);
    cairo_curve_to(cr, 42, 80, 26, 44, 30, 30);
    cairo_close_path(cr);
    paint(cr, orange);
    for (auto [y, x0, x1] :
         {std::tuple{44.0, 38.0, 50.0}, std::tuple{58.0, 50.0, 60.0}, std::tuple{70.0, 44.0, 52.0}})
        ink_line(cr, x0, y, x1, y + 2, 3, darken(orange, 0.35));
}

void key(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.6);
    cairo_translate(cr, -50, -50);
    cairo_new_path(cr);
    cairo_move_to(cr, 42, 44);
    cairo_line_to(cr, 92, 44);
    cairo_line_to(cr, 92, 56);
    cairo_line_to(cr, 86, 56);
    cairo_line_to(cr, 86, 70);
    cairo_line_to(cr, 76, 70);
    cairo_line_to(cr, 76, 56);
    cairo_line_to(cr, 70, 56);
    cairo_line_to(cr, 70, 64);
    cairo_line_to(cr, 62, 64);
    cairo_line_to(cr, 62, 56);
    cairo_line_to(cr, 42, 56);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, yellow, 40, 70);
    cairo_new_path(cr);
    cairo_arc(cr, 28, 50, 22, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 28, 50, 9, 2 * M_PI, 0);
    paint(cr, yellow, 28, 72);
    shine(cr, 20, 38, 5, 3, 0.7);
    cairo_restore(cr);
}

void egg(cairo_t* cr) {
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 8);
        cairo_curve_to(cr, 72, 8, 86, 46, 86, 62);
        cairo_curve_to(cr, 86, 82, 70, 93, 50, 93);
        cairo_curve_to(cr, 30, 93, 14, 82, 14, 62);
        cairo_curve_to(cr, 14, 46, 28, 8, 50, 8);
        cairo_close_path(cr);
    };
    shape();
    vertical_gradient(cr, 0, 100, rgb(0xfffaf0), rgb(0xffe2b0));
    cairo_fill(cr);
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    cairo_move_to(cr, 0, 56);
    for (int i = 0; i <= 10; ++i) cairo_line_to(cr, i * 10, i % 2 ? 48 : 58);
    cairo_set_line_width(cr, 6);
    set_color(cr, pink);
    cairo_stroke(cr);
    for (auto [x, y] : {std::pair{36.0, 74.0}, std::pair{60.0, 78.0}, std::pair{50.0, 30.0}})
        dot(cr, x, y, 4.5, sky);
    cairo_restore(cr);
    shape();
    cairo_set_line_width(cr, line);
    set_color(cr, ink);
    cairo_stroke(cr);
    shine(cr, 34, 34, 6, 11, 0.8);
}

void hat(cairo_t* cr) {
    ellipse(cr, 50, 74, 44, 13);
    paint(cr, purple, 60, 90);
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 74);
    cairo_curve_to(cr, 24, 50, 28, 22, 50, 22);
    cairo_curve_to(cr, 72, 22, 76, 50, 74, 74);
    cairo_curve_to(cr, 60, 80, 40, 80, 26, 74);
    cairo_close_path(cr);
    paint(cr, purple, 20, 80);
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 58);
    cairo_curve_to(cr, 40, 64, 60, 64, 74, 58);
    cairo_line_to(cr, 74, 68);
    cairo_curve_to(cr, 60, 74, 40, 74, 26, 68);
    cairo_close_path(cr);
    paint(cr, yellow, 56, 74);
    // A little flower on the band.
    for (int p = 0; p < 5; ++p) {
        const double a = p * 2 * M_PI / 5;
        dot(cr, 62 + 4.5 * std::cos(a), 64 + 4.5 * std::sin(a), 3.6, pink);
    }
    dot(cr, 62, 64, 2.6, white);
}

void rose(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 56);
    cairo_curve_to(cr, 48, 70, 52, 82, 50, 95);
    cairo_set_line_width(cr, 6);
    set_color(cr, rgb(0x2f9e48));
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 62, 78);
    cairo_rotate(cr, -0.6);
    ellipse(cr, 0, 0, 11, 6);
    cairo_restore(cr);
    paint(cr, green);
    // Outer petals, then the bloom with its swirl.
    for (auto [x, a] : {std::pair{30.0, -0.5}, std::pair{70.0, 0.5}}) {
        cairo_save(cr);
        cairo_translate(cr, x, 44);
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, 14, 20);
        cairo_restore(cr);
        paint(cr, red, 24, 64);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 50, 36, 24, 0, 2 * M_PI);
    paint(cr, red, 12, 60);
    cairo_new_path(cr);
    for (double t = 0; t < 4.2 * M_PI; t += 0.1) {
        const double r = 2 + t * 1.35;
        cairo_line_to(cr, 50 + r * std::cos(t), 34 + r * std::sin(t) * 0.8);
    }
    cairo_set_line_width(cr, 3);
    set_color(cr, darken(red, 0.4));
    cairo_stroke(cr);
}

void milk(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Side, gable top, then the front.
    cairo_new_path(cr);
    cairo_move_to(cr, 66, 36);
    cairo_line_to(cr, 84, 28);
    cairo_line_to(cr, 84, 86);
    cairo_line_to(cr, 66, 94);
    cairo_close_path(cr);
    paint(cr, rgb(0xd7e4f5));
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 36);
    cairo_line_to(cr, 43, 12);
    cairo_line_to(cr, 62, 6);
    cairo_line_to(cr, 84, 28);
    cairo_line_to(cr, 66, 36);
    cairo_close_path(cr);
    paint(cr, sky);
    cairo_new_path(cr);
    rounded_rect(cr, 20, 36, 46, 58, 3);
    paint(cr, white, 30, 100, 0);
    cairo_rectangle(cr, 22, 50, 42, 24);
    set_color(cr, blue);
    cairo_fill(cr);
    cairo_move_to(cr, 43, 53);
    cairo_curve_to(cr, 50, 62, 51, 66, 43, 70);
    cairo_curve_to(cr, 35, 66, 36, 62, 43, 53);
    set_color(cr, white);
    cairo_fill(cr);
}

void doll(cairo_t* cr) {
    const Rgb skin = rgb(0xffd9b8), hair = rgb(0xf2a93b);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 50);
    cairo_line_to(cr, 80, 94);
    cairo_line_to(cr, 20, 94);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, pink, 50, 95);
    for (double x : {38.0, 50.0, 62.0}) dot(cr, x, 82, 3, white);
    for (double x : {22.0, 78.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, 34, 10, 0, 2 * M_PI);
        paint(cr, hair);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 50, 34, 22, 0, 2 * M_PI);
    paint(cr, skin, 10, 60, 0.2);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 30, 22, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    set_color(cr, hair);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    set_color(cr, ink);
    cairo_stroke(cr);
    dot(cr, 42, 36, 3.2, ink);
    dot(cr, 58, 36, 3.2, ink);
    dot(cr, 38, 43, 3.5, rgb(0xff9db5));
    dot(cr, 62, 43, 3.5, rgb(0xff9db5));
    cairo_new_path(cr);
    cairo_arc(cr, 50, 42, 6, 0.2 * M_PI, 0.8 * M_PI);
    cairo_set_line_width(cr, 2.5);
    set_color(cr, ink);
    cairo_stroke(cr);
}

void gold(cairo_t* cr) {  // a stack of gold bars
    auto bar = [&](double x, double y) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + 6, y);
        cairo_line_to(cr, x + 34, y);
        cairo_line_to(cr, x + 40, y + 20);
        cairo_line_to(cr, x, y + 20);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        paint(cr, rgb(0xf5b800), y, y + 20, 0.5);
        cairo_rectangle(cr, x + 9, y + 3, 18, 3);
        set_color(cr, white, 0.6);
        cairo_fill(cr);
    };
    bar(8, 70);
    bar(52, 70);
    bar(30, 48);
    bar(30, 26);
    sparkle(cr, 80, 30, 10);
    sparkle(cr, 18, 44, 7);
}

void orchid(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 60);
    cairo_curve_to(cr, 58, 74, 42, 84, 52, 96);
    cairo_set_line_width(cr, 5);
    set_color(cr, rgb(0x2f9e48));
    cairo_stroke(cr);
    const Rgb petal = rgb(0xd57ff0);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        cairo_save(cr);
        cairo_translate(cr, 50 + std::cos(a) * 20, 44 + std::sin(a) * 20);
        cairo_rotate(cr, a + M_PI / 2);
        ellipse(cr, 0, 0, 13, 19);
        cairo_restore(cr);
        paint(cr, petal, 10, 80);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 46);
    cairo_curve_to(cr, 40, 66, 60, 66, 60, 46);
    cairo_curve_to(cr, 56, 52, 44, 52, 40, 46);
    cairo_close_path(cr);
    paint(cr, rgb(0xa0309e));
    dot(cr, 50, 42, 6, yellow);
}

void ladder(cairo_t* cr) {
    const Rgb wood = rgb(0xd59a55);
    for (double y = 20; y <= 84; y += 16) {
        cairo_new_path(cr);
        rounded_rect(cr, 30, y - 4, 40, 8, 3);
        paint(cr, wood, y - 4, y + 4);
    }
    for (double x : {24.0, 68.0}) {
        cairo_new_path(cr);
        rounded_rect(cr, x, 6, 9, 90, 4);
        paint(cr, wood, 0, 100, 0.25);
    }
}

void fish(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 72, 52);
    cairo_line_to(cr, 95, 30);
    cairo_curve_to(cr, 90, 44, 90, 60, 95, 74);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, orange);
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 32);
    cairo_curve_to(cr, 40, 18, 58, 18, 62, 32);
    cairo_close_path(cr);
    paint(cr, orange);
    ellipse(cr, 44, 52, 34, 24);
    paint(cr, orange, 28, 76);
    cairo_save(cr);
    ellipse(cr, 44, 52, 34, 24);
    cairo_clip(cr);
    for (double x : {46.0, 60.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x + 14, 52, 18, M_PI * 0.7, M_PI * 1.3);
        cairo_set_line_width(cr, 5);
        set_color(cr, white, 0.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    dot(cr, 26, 46, 7, white);
    dot(cr, 24, 46, 3.5, ink);
    cairo_new_path(cr);
    cairo_arc(cr, 18, 58, 6, 0.1 * M_PI, 0.7 * M_PI);
    cairo_set_line_width(cr, 2.5);
    set_color(cr, ink);
    cairo_stroke(cr);
}

void wand(cairo_t* cr) {
    ink_line(cr, 18, 88, 58, 44, 12);
    ink_line(cr, 18, 88, 58, 44, 6, rgb(0x7a4bd6));
    ink_line(cr, 24, 81, 30, 75, 6, white);
    star_path(cr, 66, 34, 28, 12, 5, -80);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, yellow, 6, 62);
    sparkle(cr, 26, 26, 9);
    sparkle(cr, 88, 70, 7);
    sparkle(cr, 92, 12, 5);
}

void quilt(cairo_t* cr) {
    const Rgb patches[9] = {red, yellow, blue, green, pink, orange, sky, purple, lime};
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.12);
    cairo_translate(cr, -50, -50);
    cairo_new_path(cr);
    rounded_rect(cr, 12, 12, 76, 76, 10);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 0; i < 9; ++i) {
        cairo_rectangle(cr, 12 + (i % 3) * 76 / 3.0, 12 + (i / 3) * 76 / 3.0, 76 / 3.0 + 0.5,
                        76 / 3.0 + 0.5);
        set_color(cr, lighten(patches[i], 0.15));
        cairo_fill(cr);
    }
    const double dash[] = {4, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2);
    set_color(cr, white, 0.9);
    for (int k = 1; k < 3; ++k) {
        const double v = 12 + k * 76 / 3.0;
        cairo_move_to(cr, v, 12);
        cairo_line_to(cr, v, 88);
        cairo_move_to(cr, 12, v);
        cairo_line_to(cr, 88, v);
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
    rounded_rect(cr, 12, 12, 76, 76, 10);
    cairo_set_line_width(cr, line);
    set_color(cr, ink);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void umbrella(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 48);
    cairo_line_to(cr, 50, 82);
    cairo_arc_negative(cr, 42, 82, 8, 0, M_PI);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, ink);
    cairo_stroke(cr);
    auto canopy = [&] {
        cairo_new_path(cr);
        cairo_arc(cr, 50, 52, 42, M_PI, 2 * M_PI);
        for (int i = 3; i >= 0; --i) {
            const double cx = 8 + 84 * (i + 0.5) / 4;
            cairo_arc_negative(cr, cx, 52, 84 / 8.0, 0, M_PI);
        }
        cairo_close_path(cr);
    };
    canopy();
    cairo_save(cr);
    cairo_clip(cr);
    const Rgb colors[4] = {red, yellow, red, yellow};
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 50, 0);
        cairo_line_to(cr, 8 + 21 * i, 70);
        cairo_line_to(cr, 8 + 21 * (i + 1), 70);
        cairo_close_path(cr);
        set_color(cr, colors[i]);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    canopy();
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, ink);
    cairo_stroke(cr);
    dot(cr, 50, 9, 4, ink);
    shine(cr, 30, 30, 6, 4, 0.5);
}

void ball(cairo_t* cr) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 50, 40, 0, 2 * M_PI);
    cairo_clip(cr);
    const Rgb colors[6] = {red, white, blue, white, yellow, white};
    for (int i = 0; i < 6; ++i) {
        const double a0 = i * M_PI / 3 - M_PI / 2, a1 = a0 + M_PI / 3;
        cairo_move_to(cr, 50, 50);
        cairo_arc(cr, 50, 50, 60, a0, a1);
        cairo_close_path(cr);
        set_color(cr, colors[i]);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 50, 40, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(38, 36, 4, 50, 50, 44);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0.2, 0.18);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, line);
    set_color(cr, ink);
    cairo_stroke(cr);
    dot(cr, 50, 50, 7, white);
}

void jelly(cairo_t* cr) {
    ellipse(cr, 50, 84, 42, 10);
    paint(cr, sky, 74, 94, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 82);
    cairo_curve_to(cr, 18, 60, 22, 34, 30, 30);
    cairo_curve_to(cr, 40, 24, 60, 24, 70, 30);
    cairo_curve_to(cr, 78, 34, 82, 60, 82, 82);
    cairo_curve_to(cr, 74, 88, 66, 80, 58, 86);
    cairo_curve_to(cr, 50, 90, 44, 80, 36, 86);
    cairo_curve_to(cr, 28, 90, 22, 84, 18, 82);
    cairo_close_path(cr);
    vertical_gradient(cr, 24, 90, rgb(0xff8fb0), rgb(0xe8336b));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, line);
    set_color(cr, ink);
    cairo_stroke(cr);
    for (double x : {36.0, 50.0, 64.0}) ink_line(cr, x, 36, x, 78, 3, rgb(0xffc2d4));
    shine(cr, 28, 48, 4, 12, 0.7);
    ink_line(cr, 50, 24, 56, 8, 3, rgb(0x2f9e48));
    cairo_new_path(cr);
    cairo_arc(cr, 50, 20, 8, 0, 2 * M_PI);
    paint(cr, red, 12, 28);
}

void zipper(cairo_t* cr) {
    cairo_new_path(cr);
    rounded_rect(cr, 28, 6, 44, 90, 6);
    paint(cr, blue, 0, 100, 0.3);
    for (int i = 0; i < 9; ++i) {
        const double y = 12 + i * 9.5;
        cairo_new_path(cr);
        rounded_rect(cr, i % 2 ? 44 : 50, y, 8, 6, 2);
        set_color(cr, rgb(0xe0e6ef));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        set_color(cr, ink);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 30);
    cairo_line_to(cr, 60, 30);
    cairo_line_to(cr, 56, 50);
    cairo_line_to(cr, 44, 50);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, rgb(0xc8d2e0), 30, 50, 0.6);
    cairo_new_path(cr);
    rounded_rect(cr, 44, 48, 12, 30, 6);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 50, 70, 3, 2 * M_PI, 0);
    paint(cr, rgb(0xc8d2e0), 48, 78, 0.6);
}

void vase(cairo_t* cr) {
    for (auto [x, c] : {std::pair{36.0, pink}, std::pair{50.0, yellow}, std::pair{64.0, red}}) {
        ink_line(cr, 50, 34, x, 18, 3, rgb(0x2f9e48));
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * M_PI / 5;
            dot(cr, x + 5 * std::cos(a), 14 + 5 * std::sin(a), 4.2, c);
        }
        dot(cr, x, 14, 3, white);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 30);
    cairo_line_to(cr, 62, 30);
    cairo_curve_to(cr, 60, 40, 58, 44, 66, 50);
    cairo_curve_to(cr, 86, 64, 80, 94, 58, 94);
    cairo_line_to(cr, 42, 94);
    cairo_curve_to(cr, 20, 94, 14, 64, 34, 50);
    cairo_curve_to(cr, 42, 44, 40, 40, 38, 30);
    cairo_close_path(cr);
    paint(cr, teal, 30, 95);
    cairo_save(cr);
    cairo_move_to(cr, 38, 30);
    cairo_line_to(cr, 62, 30);
    cairo_curve_to(cr, 60, 40, 58, 44, 66, 50);
    cairo_curve_to(cr, 86, 64, 80, 94, 58, 94);
    cairo_line_to(cr, 42, 94);
    cairo_curve_to(cr, 20, 94, 14, 64, 34, 50);
    cairo_curve_to(cr, 42, 44, 40, 40, 38, 30);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 64, 100, 9);
    set_color(cr, yellow);
    cairo_fill(cr);
    cairo_restore(cr);
    shine(cr, 32, 70, 4, 9, 0.5);
}

void yacht(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 88);
    for (int i = 0; i < 5; ++i)
        cairo_curve_to(cr, i * 20 + 5, 82, i * 20 + 15, 82, i * 20 + 20, 88);
    cairo_line_to(cr, 100, 100);
    cairo_line_to(cr, 0, 100);
    cairo_close_path(cr);
    set_color(cr, sky);
    cairo_fill(cr);
    ink_line(cr, 50, 10, 50, 72, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 54, 12);
    cairo_curve_to(cr, 74, 30, 84, 50, 86, 66);
    cairo_line_to(cr, 54, 66);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, white, 10, 70, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, 46, 20);
    cairo_line_to(cr, 46, 66);
    cairo_line_to(cr, 20, 66);
    cairo_curve_to(cr, 26, 50, 34, 34, 46, 20);
    cairo_close_path(cr);
    paint(cr, red, 20, 66);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 10);
    cairo_line_to(cr, 64, 14);
    cairo_line_to(cr, 50, 18);
    cairo_close_path(cr);
    set_color(cr, yellow);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 70);
    cairo_line_to(cr, 92, 70);
    cairo_curve_to(cr, 86, 84, 78, 88, 70, 88);
    cairo_line_to(cr, 30, 88);
    cairo_curve_to(cr, 22, 88, 14, 84, 8, 70);
    cairo_close_path(cr);
    paint(cr, white, 70, 90, 0);
    cairo_rectangle(cr, 14, 76, 72, 4);
    set_color(cr, blue);
    cairo_fill(cr);
}

void x_ray(cairo_t* cr) {
    cairo_new_path(cr);
    rounded_rect(cr, 8, 14, 84, 72, 10);
    paint(cr, rgb(0x27346b), 14, 86, 0.25);
    cairo_new_path(cr);
    rounded_rect(cr, 16, 22, 68, 56, 6);
    cairo_set_line_width(cr, 2);
    set_color(cr, sky, 0.6);
    cairo_stroke(cr);
    // A bone.
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.5);
    cairo_new_path(cr);
    rounded_rect(cr, -22, -5, 44, 10, 4);
    for (double x : {-24.0, 24.0})
        for (double y : {-6.0, 6.0}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
        }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set_color(cr, white);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// A letter on a gold star: stands in for a word without a picture of its own.
void token(cairo_t* cr, std::string_view letter) {
    star_path(cr, 50, 52, 46, 24, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, yellow, 6, 96);
    StickerStyle st;
    st.top = white;
    st.bottom = rgb(0xf4f8ff);
    st.outline = ink;
    st.outline_width = 3;
    st.shadow = 0;
    st.gloss = 0;
    sticker_text(cr, std::string(letter), 40, 50, 54, st);
}

using IconFn = void (*)(cairo_t*);
const std::map<std::string_view, IconFn>& icons() {
    static const std::map<std::string_view, IconFn> table = {
        {"apple", apple}, {"sock", sock},   {"toy", toy},       {"ink", ink_bottle},
        {"pizza", pizza}, {"nut", nut},     {"carrot", carrot}, {"key", key},
        {"egg", egg},     {"hat", hat},     {"rose", rose},     {"milk", milk},
        {"doll", doll},   {"gold", gold},   {"orchid", orchid}, {"ladder", ladder},
        {"fish", fish},   {"wand", wand},   {"quilt", quilt},   {"umbrella", umbrella},
        {"ball", ball},   {"jelly", jelly}, {"zipper", zipper}, {"vase", vase},
        {"yacht", yacht}, {"x-ray", x_ray},
    };
    return table;
}

}  // namespace

void draw_item_icon(cairo_t* cr, std::string_view letter, double x, double y, double size) {
    const auto* words = words_for_letter(letter);
    const auto it = words ? icons().find((*words)[0]) : icons().end();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / 100, size / 100);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (it != icons().end())
        it->second(cr);
    else
        token(cr, letter);
    cairo_restore(cr);
}

}  // namespace lt::assets
