// Word pictures: things of the house.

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
        {"arrow", arrow}, {"sock", sock}, {"ink", ink},       {"pencil", pencil},
        {"nail", nail},   {"key", key},   {"pen", pen},       {"bed", bed},
        {"hat", hat},     {"box", box},   {"ladder", ladder}, {"lamp", lamp},
    };
    return drawings;
}

}  // namespace lt::assets::word_art
