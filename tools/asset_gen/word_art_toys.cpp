// Word pictures: toys and things to play with.

#include <cmath>

#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets::word_art {

namespace {

using namespace palette;

constexpr Rgb wood = rgb(0xd9913f);

void sparkle(cairo_t* cr, double x, double y, double r) {
    star_path(cr, x, y, r, r * 0.3, 4, 0);
    paint(cr, white, 3);
}

void toy(cairo_t* cr) {  // a teddy bear
    const Rgb fur = rgb(0xc98a4b), light = rgb(0xf0cfa0);
    for (double x : {102.0, 198.0}) {
        ellipse(cr, x, 252, 30, 24);
        paint(cr, fur);
        ellipse(cr, x, 256, 16, 12);
        fill(cr, light);
    }
    for (int side : {-1, 1}) {
        ellipse(cr, 150 + side * 70, 188, 22, 38, side * -0.6);
        paint(cr, fur);
    }
    ellipse(cr, 150, 204, 62, 64);
    paint(cr, fur);
    ellipse(cr, 150, 214, 36, 40);
    fill(cr, light);
    for (double x : {92.0, 208.0}) {
        circle(cr, x, 54, 26);
        paint(cr, fur);
        circle(cr, x, 56, 13);
        fill(cr, light);
    }
    circle(cr, 150, 104, 70);
    paint(cr, fur);
    ellipse(cr, 150, 128, 30, 22);
    paint(cr, light, 0);
    eye(cr, 122, 96, 10);
    eye(cr, 178, 96, 10);
    ellipse(cr, 150, 118, 12, 8);
    fill(cr, outline_color);
    smile(cr, 150, 132, 22, 6, 4);
    // A bow tie.
    polygon(cr, {{150, 170}, {120, 156}, {120, 186}});
    polygon(cr, {{150, 170}, {180, 156}, {180, 186}});
    paint(cr, red, 5);
    circle(cr, 150, 170, 8);
    paint(cr, red, 5);
}

void kite(cairo_t* cr) {
    const double top = 28, mid = 116, bottom = 214, left = 66, right = 234, cx = 150;
    cairo_move_to(cr, cx, bottom);
    cairo_curve_to(cr, 170, 240, 210, 226, 220, 250);
    cairo_curve_to(cr, 228, 270, 250, 272, 268, 262);
    stroke(cr, outline_color, 4);
    for (auto [x, y, c] : {std::tuple{196.0, 234.0, red}, std::tuple{240.0, 266.0, blue}}) {
        polygon(cr, {{x, y}, {x - 16, y - 14}, {x - 16, y + 12}});
        polygon(cr, {{x, y}, {x + 16, y - 12}, {x + 16, y + 14}});
        paint(cr, c, 4);
    }
    const std::pair<double, double> t{cx, top}, r{right, mid}, b{cx, bottom}, l{left, mid},
        m{cx, mid};
    polygon(cr, {t, r, m});
    paint_flat(cr, red, 0);
    polygon(cr, {r, b, m});
    paint_flat(cr, yellow, 0);
    polygon(cr, {b, l, m});
    paint_flat(cr, blue, 0);
    polygon(cr, {l, t, m});
    paint_flat(cr, green, 0);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, bottom);
    cairo_move_to(cr, left, mid);
    cairo_line_to(cr, right, mid);
    stroke(cr, rgb(0x8a5a32), 5);
    polygon(cr, {t, r, b, l});
    outline(cr);
    cairo_new_path(cr);
    polygon(cr, {{cx, top + 18}, {cx + 48, mid - 30}, {cx, mid - 10}});
    fill(cr, white, 0.3);
}

void robot(cairo_t* cr) {
    const Rgb steel = rgb(0xa8c4e0), trim = rgb(0x4f8fe8);
    cairo_move_to(cr, 150, 56);
    cairo_line_to(cr, 150, 30);
    stroke(cr, outline_color, 6);
    circle(cr, 150, 26, 12);
    paint(cr, red, 5);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 150 + side * 62, 176);
        cairo_line_to(cr, 150 + side * 98, 214);
        tube(cr, steel, 16);
        circle(cr, 150 + side * 102, 220, 14);
        paint(cr, trim, 5);
        rounded_rect(cr, 150 + side * 34 - 18, 246, 36, 34, 8);
        paint(cr, trim);
    }
    rounded_rect(cr, 88, 154, 124, 100, 18);
    paint(cr, steel);
    rounded_rect(cr, 110, 172, 80, 50, 10);
    paint(cr, rgb(0xe8f1fb), 5);
    circle(cr, 130, 197, 9);
    paint(cr, red, 4);
    circle(cr, 158, 197, 9);
    paint(cr, yellow, 4);
    circle(cr, 184, 197, 6);
    paint(cr, green, 4);
    for (int side : {-1, 1}) {
        rounded_rect(cr, 150 + side * 86 - 10, 86, 20, 36, 8);
        paint(cr, trim);
    }
    rounded_rect(cr, 74, 54, 152, 104, 26);
    paint(cr, steel);
    for (double x : {118.0, 182.0}) {
        circle(cr, x, 96, 20);
        paint(cr, white, 5);
        circle(cr, x, 96, 11);
        fill(cr, rgb(0x2ec4b6));
        circle(cr, x - 4, 92, 4);
        fill(cr, white);
    }
    rounded_rect(cr, 116, 126, 68, 18, 8);
    paint(cr, white, 5);
    for (double x : {133.0, 150.0, 167.0}) {
        cairo_move_to(cr, x, 128);
        cairo_line_to(cr, x, 142);
    }
    stroke(cr, outline_color, 3);
    shine(cr, 96, 70, 12, 6, -0.3);
}

void mask(cairo_t* cr) {
    const Rgb purple_mask = rgb(0x9b6bff), gold_trim = rgb(0xffc83d);
    cairo_move_to(cr, 238, 182);
    cairo_line_to(cr, 262, 278);
    tube(cr, rgb(0x8a5a32), 12);
    // Feathers on one side.
    for (auto [a, c] : {std::pair{-0.5, pink}, std::pair{-0.15, teal}, std::pair{0.2, yellow}}) {
        cairo_save(cr);
        cairo_translate(cr, 232, 112);
        cairo_rotate(cr, a);
        ellipse(cr, 0, -48, 16, 52);
        paint(cr, c, 5);
        cairo_move_to(cr, 0, -94);
        cairo_line_to(cr, 0, 0);
        stroke(cr, darken(c, 0.25), 3);
        cairo_restore(cr);
    }
    auto face = [](cairo_t* c) {
        cairo_move_to(c, 40, 120);
        cairo_curve_to(c, 70, 96, 120, 100, 150, 120);
        cairo_curve_to(c, 180, 100, 230, 96, 260, 120);
        cairo_curve_to(c, 266, 170, 240, 206, 196, 206);
        cairo_curve_to(c, 172, 206, 160, 190, 150, 180);
        cairo_curve_to(c, 140, 190, 128, 206, 104, 206);
        cairo_curve_to(c, 60, 206, 34, 170, 40, 120);
        cairo_close_path(c);
        ellipse(c, 102, 152, 28, 18, 0.15);
        ellipse(c, 198, 152, 28, 18, -0.15);
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    face(cr);
    paint(cr, purple_mask);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (auto [x, y] : {std::pair{60.0, 124.0}, std::pair{150.0, 138.0}, std::pair{240.0, 124.0},
                        std::pair{80.0, 188.0}, std::pair{220.0, 188.0}})
        circle(cr, x, y, 6), paint(cr, gold_trim, 3);
    ellipse(cr, 102, 152, 28, 18, 0.15);
    ellipse(cr, 198, 152, 28, 18, -0.15);
    cairo_set_line_width(cr, 5);
    set_color(cr, gold_trim);
    cairo_stroke(cr);
}

void doll(cairo_t* cr) {
    const Rgb hair = rgb(0xffb02e), skin = rgb(0xffdcc2), dress = rgb(0xff6fb5);
    for (double x : {76.0, 224.0}) {
        ellipse(cr, x, 110, 24, 36, x < 150 ? 0.4 : -0.4);
        paint(cr, hair);
    }
    for (double x : {120.0, 180.0}) {
        rounded_rect(cr, x - 12, 226, 24, 44, 10);
        paint(cr, skin);
        ellipse(cr, x, 272, 20, 11);
        paint(cr, red, 5);
    }
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 150 + side * 40, 166);
        cairo_line_to(cr, 150 + side * 74, 214);
        tube(cr, skin, 18);
    }
    cairo_move_to(cr, 124, 156);
    cairo_line_to(cr, 176, 156);
    cairo_line_to(cr, 214, 238);
    cairo_curve_to(cr, 180, 250, 120, 250, 86, 238);
    cairo_close_path(cr);
    paint(cr, dress);
    for (auto [x, y] : {std::pair{130.0, 200.0}, std::pair{168.0, 210.0}, std::pair{150.0, 230.0},
                        std::pair{110.0, 228.0}, std::pair{190.0, 230.0}})
        circle(cr, x, y, 5), fill(cr, white);
    circle(cr, 150, 100, 60);
    paint(cr, hair);
    ellipse(cr, 150, 112, 46, 46);
    fill(cr, skin);
    cairo_move_to(cr, 96, 100);
    cairo_curve_to(cr, 110, 60, 190, 60, 204, 100);
    cairo_curve_to(cr, 180, 80, 120, 80, 96, 100);
    cairo_close_path(cr);
    fill(cr, hair);
    eye(cr, 132, 112, 7);
    eye(cr, 168, 112, 7);
    cheek(cr, 122, 132, 9);
    cheek(cr, 178, 132, 9);
    smile(cr, 150, 134, 20, 6, 4);
    // A bow in the hair.
    polygon(cr, {{196, 58}, {178, 40}, {176, 70}});
    polygon(cr, {{196, 58}, {216, 44}, {214, 74}});
    paint(cr, red, 4);
}

void drum(cairo_t* cr) {
    const Rgb shell = rgb(0xff4d4d);
    for (double a : {-0.6, 0.6}) {
        cairo_save(cr);
        cairo_translate(cr, 150, 96);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -84);
        tube(cr, wood, 10);
        circle(cr, 0, -88, 13);
        paint(cr, rgb(0xffe0b0), 5);
        cairo_restore(cr);
    }
    cairo_move_to(cr, 50, 130);
    cairo_line_to(cr, 50, 230);
    cairo_curve_to(cr, 50, 280, 250, 280, 250, 230);
    cairo_line_to(cr, 250, 130);
    cairo_close_path(cr);
    paint(cr, shell);
    cairo_move_to(cr, 56, 150);
    for (int i = 0; i < 6; ++i) {
        const double x = 56 + i * 32;
        cairo_line_to(cr, x + 16, i % 2 ? 150 : 246);
        cairo_line_to(cr, x + 32, i % 2 ? 246 : 150);
    }
    stroke(cr, rgb(0xfff1c9), 6);
    cairo_move_to(cr, 50, 236);
    cairo_curve_to(cr, 50, 284, 250, 284, 250, 236);
    stroke(cr, rgb(0xffc83d), 12);
    ellipse(cr, 150, 130, 100, 30);
    paint(cr, rgb(0xfff7e6));
    cairo_move_to(cr, 50, 130);
    cairo_curve_to(cr, 50, 166, 250, 166, 250, 130);
    stroke(cr, rgb(0xffc83d), 10);
    shine(cr, 70, 200, 6, 26, 0, 0.4);
}

void wand(cairo_t* cr) {
    cairo_move_to(cr, 64, 252);
    cairo_line_to(cr, 176, 124);
    tube(cr, rgb(0x3a3f4c), 16);
    cairo_move_to(cr, 64, 252);
    cairo_line_to(cr, 84, 229);
    stroke(cr, white, 14);
    star_path(cr, 196, 100, 70, 30, 5, -80);
    paint(cr, yellow);
    shine(cr, 178, 84, 12, 6, -0.6);
    sparkle(cr, 262, 56, 16);
    sparkle(cr, 98, 76, 12);
    sparkle(cr, 252, 182, 12);
}

void ball(cairo_t* cr) {
    circle(cr, 150, 150, 120);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint(cr, white, 0);
    ellipse(cr, 40, 150, 66, 140);
    fill(cr, red);
    ellipse(cr, 260, 150, 66, 140);
    fill(cr, blue);
    ellipse(cr, 150, 150, 34, 130);
    fill(cr, yellow);
    ellipse(cr, 40, 150, 66, 140);
    ellipse(cr, 260, 150, 66, 140);
    ellipse(cr, 150, 150, 34, 130);
    stroke(cr, outline_color, 4);
    cairo_restore(cr);
    circle(cr, 150, 150, 120);
    outline(cr);
    cairo_new_path(cr);
    shine(cr, 100, 84, 30, 14, -0.6, 0.6);
}

void yo_yo(cairo_t* cr) {
    const Rgb body = rgb(0xff4d6d);
    cairo_move_to(cr, 150, 170);
    cairo_curve_to(cr, 160, 120, 136, 80, 150, 40);
    stroke(cr, outline_color, 4);
    circle(cr, 150, 32, 14);
    cairo_set_line_width(cr, 6);
    set_color(cr, outline_color);
    cairo_stroke(cr);
    circle(cr, 150, 180, 104);
    paint(cr, body);
    circle(cr, 150, 180, 70);
    paint(cr, lighten(body, 0.35), 5);
    star_path(cr, 150, 180, 40, 17, 5);
    paint(cr, yellow, 5);
    circle(cr, 150, 180, 10);
    paint(cr, white, 4);
    shine(cr, 96, 126, 22, 9, -0.7);
}

}  // namespace

const std::vector<Drawing>& toy_drawings() {
    static const std::vector<Drawing> drawings = {
        {"toy", toy},   {"kite", kite}, {"robot", robot}, {"mask", mask},   {"doll", doll},
        {"drum", drum}, {"wand", wand}, {"ball", ball},   {"yo yo", yo_yo},
    };
    return drawings;
}

}  // namespace lt::assets::word_art
