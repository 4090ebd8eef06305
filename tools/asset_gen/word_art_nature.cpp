// Word pictures: sky, plants and places.

#include <cmath>

#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets::word_art {

namespace {

using namespace palette;

constexpr Rgb stem_green = rgb(0x43b84f);

// Round puffs merged into one cloud: the outline of all first, then the fill of all.
void puffs(cairo_t* cr, std::initializer_list<std::tuple<double, double, double>> circles, Rgb top,
           Rgb bottom, double y0, double y1) {
    cairo_new_path(cr);
    for (auto [x, y, r] : circles) circle(cr, x, y, r);
    set_color(cr, outline_color);
    cairo_set_line_width(cr, 2 * line);
    cairo_stroke_preserve(cr);
    vertical_gradient(cr, y0, y1, top, bottom);
    cairo_fill(cr);
}

void leaf_on_stem(cairo_t* cr, double x, double y, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 14, -20, 44, -20, 58, 0);
    cairo_curve_to(cr, 44, 20, 14, 20, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    paint(cr, stem_green, 6);
}

void sun(cairo_t* cr) {
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * M_PI / 12;
        const double c = std::cos(a), s = std::sin(a);
        polygon(cr, {{150 + 90 * c - 16 * s, 150 + 90 * s + 16 * c},
                     {150 + 136 * c, 150 + 136 * s},
                     {150 + 90 * c + 16 * s, 150 + 90 * s - 16 * c}});
        paint(cr, orange, 6);
    }
    circle(cr, 150, 150, 92);
    paint(cr, yellow);
    for (double x : {118.0, 182.0}) {
        cairo_move_to(cr, x - 14, 138);
        cairo_curve_to(cr, x - 8, 126, x + 8, 126, x + 14, 138);
    }
    stroke(cr, outline_color, 6);
    smile(cr, 150, 172, 56, 18, 6);
    cheek(cr, 100, 168, 15);
    cheek(cr, 200, 168, 15);
    shine(cr, 104, 100, 20, 10, -0.7);
}

void igloo(cairo_t* cr) {
    const Rgb ice = rgb(0xe3f3ff), ice_line = rgb(0x9ccbf2);
    ellipse(cr, 150, 252, 132, 24);
    paint(cr, white);
    cairo_move_to(cr, 30, 250);
    cairo_arc(cr, 150, 250, 120, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint(cr, ice, 0);
    for (int row = 1; row < 5; ++row) {
        const double y = 250 - row * 30;
        cairo_move_to(cr, 20, y);
        cairo_line_to(cr, 280, y);
        const double half = std::sqrt(std::max(0.0, 120.0 * 120 - (250 - y) * (250 - y)));
        for (int k = -3; k <= 3; ++k) {
            const double x = 150 + (k + (row % 2) * 0.5) * half / 2.2;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 30);
        }
    }
    stroke(cr, ice_line, 4);
    cairo_restore(cr);
    cairo_move_to(cr, 30, 250);
    cairo_arc(cr, 150, 250, 120, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    outline(cr);
    cairo_new_path(cr);
    // The entrance tunnel with its dark door.
    cairo_move_to(cr, 96, 254);
    cairo_line_to(cr, 96, 206);
    cairo_arc(cr, 150, 206, 54, M_PI, 2 * M_PI);
    cairo_line_to(cr, 204, 254);
    cairo_close_path(cr);
    paint(cr, rgb(0xf4faff));
    cairo_move_to(cr, 120, 254);
    cairo_line_to(cr, 120, 214);
    cairo_arc(cr, 150, 214, 30, M_PI, 2 * M_PI);
    cairo_line_to(cr, 180, 254);
    cairo_close_path(cr);
    paint_flat(cr, rgb(0x2f4a78), 5);
    shine(cr, 84, 170, 10, 30, 0.5, 0.6);
}

void nest(cairo_t* cr) {
    const Rgb twig = rgb(0xa8743f), twig_dark = rgb(0x7a5128);
    ellipse(cr, 150, 170, 118, 40);
    paint(cr, twig_dark);
    for (auto [x, y] :
         {std::pair{112.0, 150.0}, std::pair{188.0, 150.0}, std::pair{150.0, 140.0}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 0.42, 0.42);
        cairo_translate(cr, -150, -152);
        cairo_move_to(cr, 150, 40);
        cairo_curve_to(cr, 218, 40, 248, 160, 246, 194);
        cairo_curve_to(cr, 242, 254, 202, 274, 150, 274);
        cairo_curve_to(cr, 98, 274, 58, 254, 54, 194);
        cairo_curve_to(cr, 52, 160, 82, 40, 150, 40);
        cairo_close_path(cr);
        cairo_restore(cr);
        paint(cr, rgb(0x8fd6ff), 6);
        shine(cr, x - 14, y - 24, 5, 11, 0.4, 0.7);
    }
    auto front = [cr] {
        cairo_move_to(cr, 32, 170);
        cairo_curve_to(cr, 60, 196, 240, 196, 268, 170);
        cairo_curve_to(cr, 264, 280, 36, 280, 32, 170);
        cairo_close_path(cr);
    };
    front();
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint(cr, twig, 0);
    for (int i = 0; i < 9; ++i) {
        const double x = 30 + i * 26;
        cairo_move_to(cr, x, 192 + (i % 2) * 12);
        cairo_curve_to(cr, x + 20, 206, x + 40, 214, x + 60, 206 + (i % 3) * 8);
    }
    stroke(cr, twig_dark, 4);
    for (int i = 0; i < 7; ++i) {
        const double x = 50 + i * 30;
        cairo_move_to(cr, x, 236);
        cairo_curve_to(cr, x + 18, 226, x + 30, 222, x + 44, 230);
    }
    stroke(cr, lighten(twig, 0.3), 4);
    cairo_restore(cr);
    front();
    outline(cr);
    cairo_new_path(cr);
    // A few twigs poke out of the rim.
    for (auto [x0, y0, x1, y1] :
         {std::tuple{40.0, 176.0, 18.0, 160.0}, std::tuple{262.0, 178.0, 284.0, 166.0}}) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        tube(cr, twig, 5, 4);
    }
}

void cloud(cairo_t* cr) {
    puffs(cr,
          {{90, 170, 52},
           {150, 136, 66},
           {212, 160, 56},
           {250, 196, 38},
           {50, 204, 36},
           {150, 200, 60},
           {200, 210, 44},
           {104, 214, 42}},
          white, rgb(0xd6ecff), 70, 256);
    for (double x : {126.0, 176.0}) circle(cr, x, 170, 8), fill(cr, outline_color);
    smile(cr, 151, 190, 30, 9, 5);
    cheek(cr, 108, 192, 12);
    cheek(cr, 194, 192, 12);
}

void rose(cairo_t* cr) {
    const Rgb petal = rgb(0xf0304a);
    cairo_move_to(cr, 150, 170);
    cairo_curve_to(cr, 144, 210, 156, 240, 150, 284);
    tube(cr, stem_green, 12);
    for (double y : {210.0, 252.0}) {
        cairo_move_to(cr, 148 + (y > 230 ? 2 : -2), y);
        cairo_line_to(cr, 148 + (y > 230 ? 12 : -12), y - 8);
        stroke(cr, outline_color, 5);
    }
    leaf_on_stem(cr, 152, 226, -0.5);
    leaf_on_stem(cr, 148, 246, M_PI + 0.5);
    // The bloom: outer petals, a cup and a spiral heart.
    blob(
        cr,
        {{150, 40}, {210, 52}, {240, 110}, {214, 166}, {150, 190}, {86, 166}, {60, 110}, {90, 52}});
    paint(cr, petal);
    // Petal edges round a spiral heart.
    cairo_move_to(cr, 70, 104);
    cairo_curve_to(cr, 84, 160, 130, 180, 150, 180);
    cairo_curve_to(cr, 170, 180, 216, 160, 230, 104);
    cairo_move_to(cr, 96, 76);
    cairo_curve_to(cr, 90, 130, 130, 150, 164, 140);
    cairo_move_to(cr, 204, 76);
    cairo_curve_to(cr, 214, 118, 196, 140, 172, 146);
    cairo_move_to(cr, 150, 96);
    cairo_curve_to(cr, 172, 86, 186, 104, 174, 118);
    cairo_curve_to(cr, 158, 134, 124, 122, 126, 98);
    cairo_curve_to(cr, 128, 74, 172, 62, 194, 84);
    stroke(cr, darken(petal, 0.45), 5);
    shine(cr, 104, 78, 14, 7, -0.6, 0.45);
}

void rainbow(cairo_t* cr) {
    const Rgb bands[] = {rgb(0xff4d4d), orange, yellow, green, blue, purple};
    const double cx = 150, cy = 214;
    for (int i = 0; i < 6; ++i) {
        const double r = 124 - i * 16;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r - 8, M_PI, 2 * M_PI);
        set_color(cr, bands[i]);
        cairo_set_line_width(cr, 17);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 124, M_PI, 2 * M_PI);
    cairo_arc_negative(cr, cx, cy, 28, 2 * M_PI, M_PI);
    cairo_close_path(cr);
    outline(cr);
    cairo_new_path(cr);
    puffs(cr, {{38, 222, 28}, {72, 216, 32}, {56, 244, 26}, {96, 240, 24}}, white, rgb(0xd6ecff),
          186, 270);
    puffs(cr, {{262, 222, 28}, {228, 216, 32}, {244, 244, 26}, {204, 240, 24}}, white,
          rgb(0xd6ecff), 186, 270);
}

void moon(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_path(cr);
    cairo_arc(cr, 140, 150, 112, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 196, 120, 96, 0, 2 * M_PI);
    cairo_save(cr);
    cairo_clip(cr);
    circle(cr, 140, 150, 112);
    paint(cr, yellow, 0);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The crescent's outline: the outer arc and the inner arc between their crossings.
    const double dx = 56, dy = -30, d = std::hypot(dx, dy);
    const double a = (112.0 * 112 - 96.0 * 96 + d * d) / (2 * d);
    const double h = std::sqrt(112.0 * 112 - a * a);
    const double ux = dx / d, uy = dy / d;
    const double px = 140 + a * ux, py = 150 + a * uy;
    const double x1 = px - h * uy, y1 = py + h * ux, x2 = px + h * uy, y2 = py - h * ux;
    const double a1 = std::atan2(y1 - 150, x1 - 140), a2 = std::atan2(y2 - 150, x2 - 140);
    const double b1 = std::atan2(y1 - 120, x1 - 196), b2 = std::atan2(y2 - 120, x2 - 196);
    cairo_new_path(cr);
    cairo_arc(cr, 140, 150, 112, a1, a2 + 2 * M_PI);
    cairo_arc_negative(cr, 196, 120, 96, b2, b1);
    cairo_close_path(cr);
    outline(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 62, 150);
    cairo_curve_to(cr, 68, 160, 80, 160, 86, 150);
    stroke(cr, outline_color, 5);
    smile(cr, 86, 196, 30, 8, 5);
    cheek(cr, 62, 178, 11);
    for (auto [x, y, r] : {std::tuple{244.0, 232.0, 20.0}, std::tuple{202.0, 262.0, 12.0},
                           std::tuple{262.0, 178.0, 10.0}}) {
        star_path(cr, x, y, r, r * 0.45, 5);
        paint(cr, yellow, 4);
    }
}

void orchid(cairo_t* cr) {
    const Rgb petal = rgb(0xd9a3ff), lip = rgb(0xc2187a);
    cairo_move_to(cr, 150, 190);
    cairo_curve_to(cr, 160, 230, 140, 250, 150, 286);
    tube(cr, stem_green, 10);
    ellipse(cr, 96, 262, 62, 18, -0.3);
    paint(cr, stem_green);
    ellipse(cr, 206, 266, 58, 16, 0.35);
    paint(cr, stem_green);
    // Three narrow sepals behind, two wide petals, then the lip.
    for (double a : {0.0, 2.2, -2.2}) {
        cairo_save(cr);
        cairo_translate(cr, 150, 130);
        cairo_rotate(cr, a);
        ellipse(cr, 0, -62, 26, 62);
        cairo_restore(cr);
        paint(cr, lighten(petal, 0.2));
    }
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 150, 130);
        cairo_rotate(cr, side * 1.15);
        ellipse(cr, 0, -58, 46, 58);
        cairo_restore(cr);
        paint(cr, petal);
    }
    cairo_move_to(cr, 150, 126);
    cairo_curve_to(cr, 196, 130, 200, 196, 150, 206);
    cairo_curve_to(cr, 100, 196, 104, 130, 150, 126);
    cairo_close_path(cr);
    paint(cr, lip);
    ellipse(cr, 150, 146, 16, 12);
    paint(cr, yellow, 4);
    for (double dx : {-16.0, 0.0, 16.0}) {
        cairo_move_to(cr, 150 + dx * 0.5, 166);
        cairo_line_to(cr, 150 + dx, 192);
    }
    stroke(cr, lighten(lip, 0.45), 3);
}

void flower(cairo_t* cr) {
    const Rgb petal = rgb(0xff5a8a);
    cairo_move_to(cr, 150, 160);
    cairo_line_to(cr, 150, 284);
    tube(cr, stem_green, 12);
    leaf_on_stem(cr, 152, 238, -0.6);
    leaf_on_stem(cr, 148, 258, M_PI + 0.6);
    for (int i = 0; i < 6; ++i) {
        const double a = i * 2 * M_PI / 6;
        circle(cr, 150 + 58 * std::sin(a), 116 - 58 * std::cos(a), 40);
        paint(cr, petal);
    }
    circle(cr, 150, 116, 44);
    paint(cr, yellow);
    for (double x : {134.0, 166.0}) circle(cr, x, 108, 6), fill(cr, outline_color);
    smile(cr, 150, 124, 26, 8, 4);
}

void volcano(cairo_t* cr) {
    const Rgb rock = rgb(0x9a6b4f), lava = rgb(0xff5a1f);
    puffs(cr, {{130, 70, 26}, {160, 50, 30}, {192, 62, 24}, {150, 34, 20}}, rgb(0xdfe4ec),
          rgb(0xaab4c4), 10, 100);
    for (auto [x, y, r] :
         {std::tuple{96.0, 98.0, 9.0}, std::tuple{210.0, 96.0, 8.0}, std::tuple{240.0, 128.0, 6.0}})
        circle(cr, x, y, r), paint(cr, lava, 4);
    cairo_move_to(cr, 18, 270);
    cairo_line_to(cr, 110, 118);
    cairo_curve_to(cr, 130, 108, 170, 108, 190, 118);
    cairo_line_to(cr, 282, 270);
    cairo_close_path(cr);
    paint(cr, rock);
    // Lava runs from the crater.
    cairo_move_to(cr, 110, 118);
    cairo_curve_to(cr, 130, 108, 170, 108, 190, 118);
    cairo_line_to(cr, 206, 146);
    cairo_curve_to(cr, 200, 166, 196, 196, 206, 214);
    cairo_curve_to(cr, 190, 222, 180, 200, 178, 170);
    cairo_curve_to(cr, 170, 160, 160, 170, 158, 190);
    cairo_curve_to(cr, 154, 210, 136, 206, 138, 180);
    cairo_curve_to(cr, 138, 160, 124, 150, 116, 170);
    cairo_curve_to(cr, 110, 186, 92, 180, 96, 150);
    cairo_close_path(cr);
    paint(cr, lava, 6);
    ellipse(cr, 150, 116, 38, 8);
    fill(cr, yellow);
    shine(cr, 74, 214, 8, 26, 0.5, 0.25);
}

void zoo(cairo_t* cr) {
    const Rgb stone = rgb(0xc9a27a), sign = rgb(0x43b84f);
    // A giraffe looks over the gate.
    const Rgb giraffe = rgb(0xffc94a), spots = rgb(0xc9782e);
    cairo_move_to(cr, 222, 150);
    cairo_line_to(cr, 232, 56);
    tube(cr, giraffe, 30);
    for (auto [x, y] : {std::pair{226.0, 104.0}, std::pair{232.0, 80.0}, std::pair{222.0, 88.0}})
        circle(cr, x, y, 6), fill(cr, spots);
    for (double x : {224.0, 242.0}) {
        cairo_move_to(cr, x, 34);
        cairo_line_to(cr, x + 2, 14);
        stroke(cr, outline_color, 5);
        circle(cr, x + 2, 14, 6);
        fill(cr, spots);
    }
    ellipse(cr, 246, 46, 34, 23, 0.35);
    paint(cr, giraffe);
    ellipse(cr, 268, 56, 12, 9, 0.35);
    fill(cr, lighten(spots, 0.3));
    eye(cr, 238, 38, 6);
    cheek(cr, 250, 56, 7);
    cairo_translate(cr, 0, 12);
    for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, 72 + i * 26, 130);
        cairo_line_to(cr, 72 + i * 26, 270);
    }
    tube(cr, rgb(0x5b6b8c), 8);
    for (double x : {48.0, 252.0}) {
        rounded_rect(cr, x - 26, 96, 52, 180, 8);
        paint(cr, stone);
        rounded_rect(cr, x - 32, 84, 64, 20, 6);
        paint(cr, darken(stone, 0.15));
    }
    rounded_rect(cr, 64, 60, 172, 72, 18);
    paint(cr, sign);
    StickerStyle text;
    text.top = white;
    text.bottom = rgb(0xfff4c2);
    text.outline = darken(sign, 0.5);
    text.outline_width = 4;
    text.shadow = 0.2;
    text.gloss = 0;
    sticker_text(cr, "ZOO", fit_text_size("ZOO", 130, 46), 150, 96, text);
}

}  // namespace

const std::vector<Drawing>& nature_drawings() {
    static const std::vector<Drawing> drawings = {
        {"sun", sun},       {"igloo", igloo},     {"nest", nest}, {"cloud", cloud},
        {"rose", rose},     {"rainbow", rainbow}, {"moon", moon}, {"orchid", orchid},
        {"flower", flower}, {"volcano", volcano}, {"zoo", zoo},
    };
    return drawings;
}

}  // namespace lt::assets::word_art
