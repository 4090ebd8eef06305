// Word pictures: things of the house and of play.

#include <cmath>

#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets::word_art {

namespace {

using namespace palette;

constexpr Rgb wood = rgb(0xd9913f);
constexpr Rgb metal = rgb(0xc9d3e0);

// Draws `body` turned by `angle` around the middle of the square.
template <class F>
void turned(cairo_t* cr, double angle, F body) {
    cairo_save(cr);
    cairo_translate(cr, 150, 150);
    cairo_rotate(cr, angle);
    body();
    cairo_restore(cr);
}

void arrow(cairo_t* cr) {
    turned(cr, -M_PI / 4, [cr] {
        polygon(cr, {{-132, -30}, {-96, -30}, {-76, 0}, {-112, 0}});
        polygon(cr, {{-132, 30}, {-96, 30}, {-76, 0}, {-112, 0}});
        paint(cr, red);
        cairo_move_to(cr, -110, 0);
        cairo_line_to(cr, 92, 0);
        tube(cr, wood, 14);
        polygon(cr, {{82, -30}, {138, 0}, {82, 30}, {94, 0}});
        paint(cr, rgb(0xb8c4d6));
        shine(cr, 100, -8, 12, 4, 0.3);
    });
}

void sock(cairo_t* cr) {
    auto shape = [](cairo_t* c) {
        cairo_move_to(c, 124, 56);
        cairo_line_to(c, 204, 56);
        cairo_line_to(c, 204, 196);
        cairo_curve_to(c, 204, 246, 176, 270, 134, 270);
        cairo_line_to(c, 72, 270);
        cairo_curve_to(c, 34, 270, 32, 214, 72, 210);
        cairo_line_to(c, 124, 200);
        cairo_close_path(c);
    };
    shape(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint(cr, rgb(0xff5a5f), 0);
    for (double y : {96.0, 136.0, 176.0}) {
        cairo_rectangle(cr, 100, y, 120, 18);
        fill(cr, white);
    }
    circle(cr, 56, 244, 44);
    circle(cr, 196, 252, 38);
    fill(cr, yellow);
    cairo_restore(cr);
    shape(cr);
    outline(cr);
    cairo_new_path(cr);
    rounded_rect(cr, 114, 34, 100, 34, 12);
    paint(cr, rgb(0xffe3e3));
    for (double x : {132.0, 150.0, 168.0, 186.0}) {
        cairo_move_to(cr, x, 42);
        cairo_line_to(cr, x, 60);
    }
    stroke(cr, rgb(0xf2b2b2), 4);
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

void ink(cairo_t* cr) {
    const Rgb glass = rgb(0x3d6ee8);
    // A feather quill stands in the bottle.
    cairo_save(cr);
    cairo_translate(cr, 190, 80);
    cairo_rotate(cr, 0.45);
    blob(cr, {{0, -66}, {22, -30}, {18, 20}, {0, 56}, {-12, 20}, {-16, -30}});
    paint(cr, rgb(0xf6f0ff));
    cairo_move_to(cr, 0, -56);
    cairo_line_to(cr, 0, 60);
    stroke(cr, rgb(0xb9a6e8), 4);
    cairo_restore(cr);
    rounded_rect(cr, 116, 84, 68, 40, 8);
    paint(cr, rgb(0x46495c));
    blob(cr, {{110, 120},
              {190, 120},
              {238, 160},
              {236, 244},
              {204, 272},
              {96, 272},
              {64, 244},
              {62, 160}});
    paint(cr, glass);
    rounded_rect(cr, 92, 178, 116, 58, 12);
    paint(cr, rgb(0xf7f3e8), 5);
    // An ink drop on the label.
    cairo_move_to(cr, 150, 186);
    cairo_curve_to(cr, 164, 204, 170, 212, 170, 218);
    cairo_curve_to(cr, 170, 230, 130, 230, 130, 218);
    cairo_curve_to(cr, 130, 212, 136, 204, 150, 186);
    cairo_close_path(cr);
    paint(cr, glass, 4);
    shine(cr, 86, 180, 8, 24, 0.1);
    // A spilled drop beside the bottle.
    ellipse(cr, 258, 270, 22, 9);
    paint(cr, glass, 5);
}

void pencil(cairo_t* cr) {
    turned(cr, -M_PI / 4, [cr] {
        polygon(cr, {{86, -24}, {138, 0}, {86, 24}});
        paint(cr, rgb(0xf3d3a4));
        polygon(cr, {{122, -8}, {140, 0}, {122, 8}});
        fill(cr, rgb(0x3a3f4c));
        rounded_rect(cr, -136, -24, 40, 48, 12);
        paint(cr, rgb(0xff8fb1));
        cairo_rectangle(cr, -100, -26, 28, 52);
        paint(cr, metal);
        cairo_rectangle(cr, -72, -24, 160, 48);
        paint(cr, rgb(0xffc928));
        cairo_move_to(cr, -72, -8);
        cairo_line_to(cr, 86, -8);
        cairo_move_to(cr, -72, 8);
        cairo_line_to(cr, 86, 8);
        stroke(cr, rgb(0xe6a100), 4);
        cairo_move_to(cr, -86, -22);
        cairo_line_to(cr, -86, 22);
        stroke(cr, darken(metal, 0.25), 4);
    });
}

void nail(cairo_t* cr) {
    turned(cr, 0.5, [cr] {
        polygon(cr, {{-14, -92}, {14, -92}, {14, 88}, {0, 128}, {-14, 88}});
        paint(cr, metal);
        shine(cr, -6, 0, 3, 70, 0, 0.7);
        ellipse(cr, 0, -100, 50, 14);
        paint(cr, rgb(0xaebbcc));
        shine(cr, -16, -104, 16, 4, 0, 0.7);
    });
}

void key(cairo_t* cr) {
    const Rgb gold_key = rgb(0xffc83d);
    turned(cr, -0.6, [cr, gold_key] {
        cairo_move_to(cr, -40, -14);
        cairo_line_to(cr, 128, -14);
        cairo_line_to(cr, 128, 14);
        cairo_line_to(cr, 116, 14);
        cairo_line_to(cr, 116, 38);
        cairo_line_to(cr, 96, 38);
        cairo_line_to(cr, 96, 14);
        cairo_line_to(cr, 80, 14);
        cairo_line_to(cr, 80, 30);
        cairo_line_to(cr, 62, 30);
        cairo_line_to(cr, 62, 14);
        cairo_line_to(cr, -40, 14);
        cairo_close_path(cr);
        paint(cr, gold_key);
        circle(cr, -80, 0, 58);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, -80, 0, 24, 2 * M_PI, 0);
        paint(cr, gold_key);
        shine(cr, -104, -30, 14, 7, -0.6, 0.6);
    });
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

void pen(cairo_t* cr) {
    const Rgb barrel = rgb(0x319bfa);
    turned(cr, -M_PI / 4, [cr, barrel] {
        polygon(cr, {{88, -20}, {128, -6}, {128, 6}, {88, 20}});
        paint(cr, metal);
        cairo_move_to(cr, 128, 0);
        cairo_line_to(cr, 140, 0);
        stroke(cr, rgb(0x3a3f4c), 6);
        rounded_rect(cr, -96, -22, 190, 44, 14);
        paint(cr, barrel);
        rounded_rect(cr, -128, -16, 40, 32, 8);
        paint(cr, darken(barrel, 0.3));
        // The clip along the cap.
        rounded_rect(cr, -80, -36, 90, 14, 7);
        paint(cr, metal, 5);
        cairo_rectangle(cr, 20, -22, 14, 44);
        fill(cr, darken(barrel, 0.2));
        shine(cr, -20, -10, 50, 4, 0, 0.5);
    });
}

void bed(cairo_t* cr) {
    const Rgb frame = rgb(0xb36b3c);
    rounded_rect(cr, 34, 62, 34, 210, 12);
    paint(cr, frame);
    rounded_rect(cr, 236, 132, 30, 140, 12);
    paint(cr, frame);
    rounded_rect(cr, 54, 168, 196, 50, 10);
    paint(cr, white);
    rounded_rect(cr, 60, 130, 76, 44, 20);
    paint(cr, rgb(0xf2f6ff));
    // The blanket, with a fold at the top.
    cairo_move_to(cr, 118, 150);
    cairo_line_to(cr, 246, 150);
    cairo_line_to(cr, 246, 232);
    cairo_curve_to(cr, 200, 240, 150, 236, 112, 232);
    cairo_close_path(cr);
    paint(cr, rgb(0x5aa9ff));
    for (auto [x, y] : {std::pair{150.0, 186.0}, std::pair{190.0, 200.0}, std::pair{226.0, 182.0},
                        std::pair{170.0, 216.0}})
        star_path(cr, x, y, 9, 4, 5), fill(cr, yellow);
    rounded_rect(cr, 114, 144, 134, 18, 8);
    paint(cr, rgb(0xa9d4ff), 5);
    rounded_rect(cr, 40, 218, 224, 22, 8);
    paint(cr, frame);
    shine(cr, 51, 90, 5, 18, 0, 0.5);
}

void hat(cairo_t* cr) {
    const Rgb felt = rgb(0x7b5cff);
    ellipse(cr, 150, 226, 126, 36);
    paint(cr, felt);
    cairo_move_to(cr, 84, 76);
    cairo_curve_to(cr, 110, 64, 190, 64, 216, 76);
    cairo_line_to(cr, 206, 222);
    cairo_curve_to(cr, 180, 236, 120, 236, 94, 222);
    cairo_close_path(cr);
    paint(cr, felt);
    cairo_move_to(cr, 92, 178);
    cairo_curve_to(cr, 120, 188, 180, 188, 208, 178);
    cairo_line_to(cr, 206, 208);
    cairo_curve_to(cr, 180, 220, 120, 220, 94, 208);
    cairo_close_path(cr);
    paint(cr, rgb(0xff4d6d), 5);
    ellipse(cr, 150, 74, 66, 14);
    paint(cr, lighten(felt, 0.2));
    shine(cr, 110, 130, 7, 36, 0.05, 0.4);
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

void box(cairo_t* cr) {
    const Rgb card = rgb(0xd9a066);
    polygon(cr, {{50, 120}, {96, 60}, {150, 92}, {104, 150}});
    paint(cr, lighten(card, 0.15));
    polygon(cr, {{250, 120}, {204, 60}, {150, 92}, {196, 150}});
    paint(cr, lighten(card, 0.15));
    polygon(cr, {{60, 112}, {150, 140}, {240, 112}, {150, 88}});
    paint_flat(cr, darken(card, 0.4), 6);
    polygon(cr, {{60, 112}, {150, 140}, {150, 272}, {60, 238}});
    paint(cr, card);
    polygon(cr, {{150, 140}, {240, 112}, {240, 238}, {150, 272}});
    paint(cr, darken(card, 0.12));
    polygon(cr, {{86, 120}, {110, 128}, {110, 176}, {86, 168}});
    fill(cr, rgb(0xf2d3a2));
    polygon(cr, {{60, 112}, {150, 140}, {150, 272}, {60, 238}});
    outline(cr);
    cairo_new_path(cr);
}

void ladder(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        const double y = 62 + i * 46, t = (y - 30) / 240.0;
        cairo_move_to(cr, 104 - 14 * t, y);
        cairo_line_to(cr, 196 + 14 * t, y);
    }
    tube(cr, lighten(wood, 0.15), 12);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 150 + side * 48, 28);
        cairo_line_to(cr, 150 + side * 64, 276);
        tube(cr, wood, 18);
    }
}

void lamp(cairo_t* cr) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(150, 170, 10, 150, 170, 130);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.92, 0.5, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.92, 0.5, 0);
    cairo_set_source(cr, glow);
    circle(cr, 150, 170, 130);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_move_to(cr, 150, 140);
    cairo_line_to(cr, 150, 250);
    tube(cr, rgb(0x8a5a32), 14);
    ellipse(cr, 150, 258, 66, 18);
    paint(cr, rgb(0x5b6b8c));
    cairo_move_to(cr, 104, 40);
    cairo_line_to(cr, 196, 40);
    cairo_line_to(cr, 236, 148);
    cairo_curve_to(cr, 190, 162, 110, 162, 64, 148);
    cairo_close_path(cr);
    paint(cr, rgb(0xffb347));
    cairo_move_to(cr, 70, 136);
    cairo_curve_to(cr, 110, 148, 190, 148, 230, 136);
    stroke(cr, rgb(0xff8c1a), 6);
    shine(cr, 112, 80, 8, 28, 0.35, 0.5);
}

}  // namespace

const std::vector<Drawing>& household_drawings() {
    static const std::vector<Drawing> drawings = {
        {"arrow", arrow}, {"sock", sock},     {"toy", toy},   {"ink", ink},   {"pencil", pencil},
        {"nail", nail},   {"key", key},       {"kite", kite}, {"pen", pen},   {"bed", bed},
        {"hat", hat},     {"robot", robot},   {"mask", mask}, {"doll", doll}, {"drum", drum},
        {"box", box},     {"ladder", ladder}, {"lamp", lamp},
    };
    return drawings;
}

}  // namespace lt::assets::word_art
