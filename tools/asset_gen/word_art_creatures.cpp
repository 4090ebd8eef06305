// Word pictures: small creatures, birds and water animals, drawn whole.

#include <cmath>

#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets::word_art {

namespace {

using namespace palette;

constexpr Rgb beak_orange = rgb(0xff9a1f);

void ant(cairo_t* cr) {
    const Rgb body = rgb(0xd9463e);
    // Six legs from the middle segment.
    for (int i = 0; i < 3; ++i) {
        const double x = 128 + i * 22;
        cairo_move_to(cr, x, 176);
        cairo_line_to(cr, x - 20 + i * 14, 214);
        cairo_line_to(cr, x - 36 + i * 22, 254);
    }
    stroke(cr, outline_color, 8);
    ellipse(cr, 218, 172, 62, 48, -0.15);
    paint(cr, body);
    shine(cr, 208, 146, 24, 9, -0.15);
    ellipse(cr, 146, 176, 32, 24);
    paint(cr, body);
    // Antennae.
    cairo_move_to(cr, 78, 118);
    cairo_curve_to(cr, 70, 80, 52, 64, 34, 62);
    cairo_move_to(cr, 96, 114);
    cairo_curve_to(cr, 100, 76, 96, 56, 88, 40);
    stroke(cr, outline_color, 6);
    circle(cr, 34, 62, 9);
    circle(cr, 88, 40, 9);
    fill(cr, outline_color);
    circle(cr, 84, 146, 44);
    paint(cr, body);
    shine(cr, 70, 124, 14, 8, -0.5);
    eye(cr, 74, 142, 10);
    eye(cr, 102, 142, 10);
    smile(cr, 88, 166, 26, 8, 4);
}

void snake(cairo_t* cr) {
    const Rgb green_skin = rgb(0x5cc84e);
    cairo_move_to(cr, 256, 262);
    cairo_curve_to(cr, 180, 276, 70, 262, 74, 214);
    cairo_curve_to(cr, 78, 168, 230, 196, 226, 140);
    cairo_curve_to(cr, 222, 100, 150, 96, 124, 104);
    tube(cr, green_skin, 40);
    // Yellow spots along the body.
    for (auto [x, y] : {std::pair{230.0, 266.0}, std::pair{172.0, 266.0}, std::pair{104.0, 244.0},
                        std::pair{112.0, 192.0}, std::pair{176.0, 180.0}, std::pair{222.0, 150.0},
                        std::pair{190.0, 108.0}})
        circle(cr, x, y, 7), fill(cr, rgb(0xffe066));
    cairo_move_to(cr, 72, 110);
    cairo_line_to(cr, 44, 116);
    cairo_line_to(cr, 30, 106);
    cairo_move_to(cr, 44, 116);
    cairo_line_to(cr, 32, 128);
    stroke(cr, rgb(0xff3b4f), 5);
    ellipse(cr, 104, 100, 42, 32, -0.1);
    paint(cr, green_skin);
    eye(cr, 96, 86, 10);
    eye(cr, 122, 84, 10);
    smile(cr, 92, 110, 30, 6, 4);
    cheek(cr, 130, 108, 9);
}

void insect(cairo_t* cr) {  // a ladybird
    const Rgb shell = rgb(0xff3b3b), dark = rgb(0x2f3440);
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 150 + side * 60, 130 + i * 50);
            cairo_line_to(cr, 150 + side * 118, 116 + i * 58);
        }
    stroke(cr, dark, 9);
    cairo_move_to(cr, 132, 66);
    cairo_curve_to(cr, 122, 40, 104, 30, 86, 30);
    cairo_move_to(cr, 168, 66);
    cairo_curve_to(cr, 178, 40, 196, 30, 214, 30);
    stroke(cr, dark, 6);
    circle(cr, 86, 30, 8);
    circle(cr, 214, 30, 8);
    fill(cr, dark);
    circle(cr, 150, 88, 44);
    paint(cr, dark);
    circle(cr, 150, 172, 98);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint(cr, shell, 0);
    for (auto [x, y, r] : {std::tuple{108.0, 130.0, 18.0}, std::tuple{192.0, 130.0, 18.0},
                           std::tuple{96.0, 196.0, 16.0}, std::tuple{204.0, 196.0, 16.0},
                           std::tuple{130.0, 244.0, 13.0}, std::tuple{170.0, 244.0, 13.0},
                           std::tuple{150.0, 74.0, 40.0}})
        circle(cr, x, y, r), fill(cr, dark);
    cairo_move_to(cr, 150, 100);
    cairo_line_to(cr, 150, 280);
    stroke(cr, dark, 6);
    cairo_restore(cr);
    circle(cr, 150, 172, 98);
    outline(cr);
    cairo_new_path(cr);
    shine(cr, 100, 112, 22, 10, -0.7);
    circle(cr, 134, 86, 10);
    circle(cr, 166, 86, 10);
    fill(cr, white);
    circle(cr, 135, 88, 5);
    circle(cr, 165, 88, 5);
    fill(cr, outline_color);
}

void goose(cairo_t* cr) {
    const Rgb feathers = rgb(0xf7f9fc);
    for (double x : {150.0, 196.0}) {
        cairo_move_to(cr, x, 240);
        cairo_line_to(cr, x - 4, 272);
        stroke(cr, beak_orange, 8);
        polygon(cr, {{x - 26, 276}, {x + 14, 276}, {x - 4, 264}});
        paint(cr, beak_orange, 5);
    }
    cairo_move_to(cr, 120, 190);
    cairo_curve_to(cr, 110, 150, 78, 120, 84, 74);
    tube(cr, feathers, 34);
    blob(cr, {{90, 186},
              {140, 156},
              {222, 148},
              {268, 126},
              {262, 190},
              {222, 246},
              {140, 250},
              {92, 226}});
    paint(cr, feathers);
    blob(cr, {{140, 180}, {200, 166}, {246, 170}, {226, 214}, {170, 222}});
    paint(cr, rgb(0xdbe3ee), 5);
    cairo_move_to(cr, 190, 186);
    cairo_line_to(cr, 222, 184);
    cairo_move_to(cr, 180, 200);
    cairo_line_to(cr, 214, 200);
    stroke(cr, rgb(0xa9b6c9), 4);
    polygon(cr, {{60, 62}, {24, 76}, {60, 88}});
    paint(cr, beak_orange, 5);
    circle(cr, 84, 70, 30);
    paint(cr, feathers);
    eye(cr, 88, 62, 8);
    cheek(cr, 98, 82, 8);
}

void fish(cairo_t* cr) {
    const Rgb scales = rgb(0xff8c1a);
    polygon(cr, {{216, 150}, {276, 92}, {284, 100}, {264, 150}, {284, 200}, {276, 208}});
    paint(cr, rgb(0xff6a00));
    polygon(cr, {{110, 98}, {140, 58}, {190, 70}, {200, 104}});
    paint(cr, rgb(0xff6a00));
    polygon(cr, {{130, 204}, {160, 238}, {184, 204}});
    paint(cr, rgb(0xff6a00));
    ellipse(cr, 140, 152, 100, 66);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint(cr, scales, 0);
    for (double x : {110.0, 170.0}) {
        ellipse(cr, x, 152, 10, 70);
        fill(cr, white, 0.9);
    }
    cairo_restore(cr);
    ellipse(cr, 140, 152, 100, 66);
    outline(cr);
    cairo_new_path(cr);
    shine(cr, 86, 118, 20, 8, -0.4);
    eye(cr, 74, 140, 13);
    smile(cr, 66, 168, 24, 8, 5);
    for (auto [x, y, r] :
         {std::tuple{36.0, 86.0, 10.0}, std::tuple{22.0, 54.0, 7.0}, std::tuple{40.0, 28.0, 5.0}}) {
        circle(cr, x, y, r);
        paint_flat(cr, rgb(0xd6f0ff), 3);
    }
}

void frog(cairo_t* cr) {
    const Rgb skin = rgb(0x5cc84e);
    for (double x : {96.0, 204.0}) {
        circle(cr, x, 96, 44);
        paint(cr, skin);
    }
    ellipse(cr, 150, 182, 122, 84);
    paint(cr, skin);
    for (double x : {96.0, 204.0}) {
        circle(cr, x, 96, 30);
        paint(cr, white, 5);
        circle(cr, x, 100, 15);
        fill(cr, outline_color);
        circle(cr, x - 5, 94, 5);
        fill(cr, white);
    }
    cairo_move_to(cr, 76, 196);
    cairo_curve_to(cr, 110, 236, 190, 236, 224, 196);
    stroke(cr, outline_color, 6);
    circle(cr, 138, 160, 4);
    circle(cr, 162, 160, 4);
    fill(cr, outline_color);
    cheek(cr, 62, 196, 18);
    cheek(cr, 238, 196, 18);
    ellipse(cr, 150, 240, 60, 18);
    fill(cr, rgb(0xb7ec8f));
}

void squid(cairo_t* cr) {
    const Rgb skin = rgb(0xff7eb6);
    for (int i = 0; i < 8; ++i) {
        const double x = 86 + i * 18.5;
        const double sway = (i % 2 ? 12 : -12);
        cairo_move_to(cr, x, 190);
        cairo_curve_to(cr, x + sway, 220, x - sway, 246, x + sway * 0.6, 278);
    }
    tube(cr, skin, 14);
    // The head with its fins.
    polygon(cr, {{150, 20}, {226, 96}, {196, 110}});
    polygon(cr, {{150, 20}, {74, 96}, {104, 110}});
    paint(cr, darken(skin, 0.08));
    cairo_move_to(cr, 150, 24);
    cairo_curve_to(cr, 196, 60, 214, 130, 208, 196);
    cairo_curve_to(cr, 180, 210, 120, 210, 92, 196);
    cairo_curve_to(cr, 86, 130, 104, 60, 150, 24);
    cairo_close_path(cr);
    paint(cr, skin);
    shine(cr, 126, 90, 9, 26, 0.25);
    for (auto [x, y] : {std::pair{168.0, 84.0}, std::pair{180.0, 120.0}, std::pair{150.0, 64.0}})
        circle(cr, x, y, 5), fill(cr, rgb(0xe0569a));
    eye(cr, 128, 158, 13);
    eye(cr, 172, 158, 13);
    smile(cr, 150, 184, 24, 7, 4);
}

void duck(cairo_t* cr) {
    const Rgb yellow_feathers = rgb(0xffd23f);
    cairo_move_to(cr, 30, 252);
    for (int i = 0; i < 6; ++i)
        cairo_curve_to(cr, 50 + i * 40, 238, 60 + i * 40, 266, 70 + i * 40, 252);
    stroke(cr, rgb(0x66c3ff), 8);
    blob(cr, {{60, 186},
              {120, 170},
              {200, 176},
              {262, 150},
              {262, 200},
              {222, 246},
              {130, 252},
              {70, 232}});
    paint(cr, yellow_feathers);
    blob(cr, {{140, 190}, {200, 180}, {236, 186}, {214, 220}, {160, 226}});
    paint(cr, rgb(0xffb62e), 5);
    cairo_move_to(cr, 60, 112);
    cairo_curve_to(cr, 30, 112, 22, 124, 28, 134);
    cairo_curve_to(cr, 40, 144, 64, 138, 80, 132);
    cairo_close_path(cr);
    paint(cr, beak_orange, 5);
    circle(cr, 100, 110, 50);
    paint(cr, yellow_feathers);
    eye(cr, 92, 98, 10);
    cheek(cr, 112, 124, 10);
    shine(cr, 120, 80, 14, 6, 0.4);
}

}  // namespace

const std::vector<Drawing>& creature_drawings() {
    static const std::vector<Drawing> drawings = {
        {"ant", ant},   {"snake", snake}, {"insect", insect}, {"goose", goose},
        {"fish", fish}, {"frog", frog},   {"squid", squid},   {"duck", duck},
    };
    return drawings;
}

}  // namespace lt::assets::word_art
