// Word pictures: animals, drawn as friendly faces (the beaver whole).

#include <cmath>

#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets::word_art {

namespace {

using namespace palette;

constexpr Rgb cream = rgb(0xfff3e0);
constexpr Rgb nose_pink = rgb(0xff7a9a);

// Two eyes, a nose and a smile below it: the shared middle of most faces.
void face(cairo_t* cr, double cx, double eye_y, double eye_gap, double eye_r, double nose_y,
          double nose_w, Rgb nose) {
    eye(cr, cx - eye_gap / 2, eye_y, eye_r);
    eye(cr, cx + eye_gap / 2, eye_y, eye_r);
    cairo_move_to(cr, cx - nose_w / 2, nose_y - nose_w * 0.25);
    cairo_curve_to(cr, cx - nose_w / 2, nose_y - nose_w * 0.6, cx + nose_w / 2,
                   nose_y - nose_w * 0.6, cx + nose_w / 2, nose_y - nose_w * 0.25);
    cairo_curve_to(cr, cx + nose_w / 2, nose_y + nose_w * 0.1, cx + nose_w * 0.1,
                   nose_y + nose_w * 0.35, cx, nose_y + nose_w * 0.4);
    cairo_curve_to(cr, cx - nose_w * 0.1, nose_y + nose_w * 0.35, cx - nose_w / 2,
                   nose_y + nose_w * 0.1, cx - nose_w / 2, nose_y - nose_w * 0.25);
    cairo_close_path(cr);
    paint(cr, nose, 5);
    // A "w" mouth under the nose.
    const double my = nose_y + nose_w * 0.4;
    cairo_move_to(cr, cx, my);
    cairo_line_to(cr, cx, my + 8);
    cairo_move_to(cr, cx - 22, my + 6);
    cairo_curve_to(cr, cx - 16, my + 18, cx - 4, my + 18, cx, my + 8);
    cairo_curve_to(cr, cx + 4, my + 18, cx + 16, my + 18, cx + 22, my + 6);
    stroke(cr, outline_color, 5);
}

void whiskers(cairo_t* cr, double cx, double y, double from, double len) {
    for (int side : {-1, 1})
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, cx + side * from, y + k * 10);
            cairo_line_to(cr, cx + side * (from + len), y + k * 16 - 4);
        }
    stroke(cr, outline_color, 3.5);
}

void pointed_ear(cairo_t* cr, double x, double y, double w, double h, double lean, Rgb c,
                 Rgb inner) {
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 2 + lean * 0.3, y - h * 0.6, x + lean - 6, y - h, x + lean, y - h);
    cairo_curve_to(cr, x + lean + 6, y - h, x + w / 2, y - h * 0.5, x + w / 2, y);
    cairo_close_path(cr);
    paint(cr, c);
    cairo_move_to(cr, x - w / 4, y - 4);
    cairo_curve_to(cr, x - w / 4 + lean * 0.2, y - h * 0.5, x + lean * 0.8, y - h * 0.78,
                   x + lean * 0.8, y - h * 0.78);
    cairo_curve_to(cr, x + lean * 0.8 + 4, y - h * 0.7, x + w / 4, y - h * 0.4, x + w / 4, y - 4);
    cairo_close_path(cr);
    fill(cr, inner);
}

void tiger(cairo_t* cr) {
    const Rgb orange_fur = rgb(0xff9a1f), stripe = rgb(0x3a2a30);
    for (double x : {78.0, 222.0}) {
        circle(cr, x, 86, 32);
        paint(cr, orange_fur);
        circle(cr, x, 88, 16);
        fill(cr, cream);
    }
    blob(
        cr,
        {{150, 62}, {226, 80}, {266, 150}, {250, 226}, {150, 268}, {50, 226}, {34, 150}, {74, 80}});
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint(cr, orange_fur, 0);
    polygon(cr, {{132, 58}, {168, 58}, {150, 108}});
    polygon(cr, {{104, 64}, {122, 62}, {116, 92}});
    polygon(cr, {{196, 64}, {178, 62}, {184, 92}});
    for (int side : {-1, 1}) {
        const double x0 = 150 + side * 120;
        polygon(cr, {{x0, 132}, {150 + side * 74, 146}, {x0, 160}});
        polygon(cr, {{x0, 176}, {150 + side * 80, 186}, {x0, 204}});
    }
    fill(cr, stripe);
    cairo_restore(cr);
    blob(
        cr,
        {{150, 62}, {226, 80}, {266, 150}, {250, 226}, {150, 268}, {50, 226}, {34, 150}, {74, 80}});
    outline(cr);
    cairo_new_path(cr);
    ellipse(cr, 120, 210, 38, 30);
    ellipse(cr, 180, 210, 38, 30);
    paint(cr, cream, 0);
    ellipse(cr, 150, 232, 24, 16);
    fill(cr, cream);
    face(cr, 150, 148, 84, 13, 196, 32, nose_pink);
    whiskers(cr, 150, 214, 44, 36);
}

void panda(cairo_t* cr) {
    const Rgb black_fur = rgb(0x2f3440);
    for (double x : {74.0, 226.0}) {
        circle(cr, x, 82, 36);
        paint(cr, black_fur);
    }
    ellipse(cr, 150, 162, 118, 104);
    paint(cr, rgb(0xffffff));
    for (int side : {-1, 1}) {
        ellipse(cr, 150 + side * 44, 150, 30, 38, side * 0.55);
        paint(cr, black_fur, 0);
        circle(cr, 150 + side * 42, 148, 11);
        fill(cr, white);
        circle(cr, 150 + side * 42, 150, 6);
        fill(cr, outline_color);
        circle(cr, 150 + side * 40, 146, 2.5);
        fill(cr, white);
    }
    ellipse(cr, 150, 214, 44, 32);
    paint(cr, rgb(0xf4f6fa), 0);
    ellipse(cr, 150, 198, 20, 13);
    paint(cr, black_fur, 5);
    smile(cr, 150, 222, 34, 10);
    cheek(cr, 86, 206, 16);
    cheek(cr, 214, 206, 16);
}

void cat(cairo_t* cr) {
    const Rgb fur = rgb(0xffb347);
    pointed_ear(cr, 86, 120, 78, 92, -12, fur, rgb(0xffc9d6));
    pointed_ear(cr, 214, 120, 78, 92, 12, fur, rgb(0xffc9d6));
    ellipse(cr, 150, 176, 116, 92);
    paint(cr, fur);
    // Tabby marks on the forehead.
    for (double dx : {-20.0, 0.0, 20.0}) {
        cairo_move_to(cr, 150 + dx, 92);
        cairo_line_to(cr, 150 + dx * 0.8, 112);
    }
    stroke(cr, rgb(0xd9822b), 7);
    ellipse(cr, 150, 214, 46, 30);
    fill(cr, cream);
    face(cr, 150, 164, 86, 14, 200, 26, nose_pink);
    whiskers(cr, 150, 212, 48, 46);
    cheek(cr, 88, 206, 14);
    cheek(cr, 212, 206, 14);
}

void koala(cairo_t* cr) {
    const Rgb grey_fur = rgb(0xa7b0c0);
    for (double x : {62.0, 238.0}) {
        circle(cr, x, 110, 50);
        paint(cr, grey_fur);
        circle(cr, x, 114, 30);
        fill(cr, rgb(0xf1f3f8));
    }
    ellipse(cr, 150, 170, 102, 94);
    paint(cr, grey_fur);
    eye(cr, 108, 150, 12);
    eye(cr, 192, 150, 12);
    ellipse(cr, 150, 186, 26, 36);
    paint(cr, rgb(0x3a3f4c), 5);
    shine(cr, 141, 170, 5, 10, 0.2, 0.5);
    smile(cr, 150, 232, 30, 8);
    cheek(cr, 96, 198, 14);
    cheek(cr, 204, 198, 14);
}

void horse(cairo_t* cr) {
    const Rgb coat = rgb(0xc27a44), mane = rgb(0x5a3420);
    // Mane along the neck, behind the head.
    blob(cr, {{190, 52}, {236, 80}, {262, 150}, {270, 230}, {252, 282}, {218, 230}, {200, 140}});
    paint(cr, mane);
    polygon(cr, {{176, 74}, {190, 22}, {212, 78}});
    paint(cr, coat);
    blob(cr, {{226, 284},
              {230, 170},
              {214, 96},
              {180, 66},
              {136, 74},
              {96, 108},
              {54, 160},
              {50, 196},
              {82, 214},
              {126, 204},
              {156, 196},
              {166, 240},
              {164, 284}});
    paint(cr, coat);
    ellipse(cr, 76, 186, 30, 26, -0.3);
    paint(cr, rgb(0xe6b48a), 0);
    ellipse(cr, 70, 178, 6, 9, -0.4);
    fill(cr, outline_color);
    cairo_move_to(cr, 66, 204);
    cairo_curve_to(cr, 80, 210, 96, 206, 104, 198);
    stroke(cr, outline_color, 4);
    // Forelock over the brow.
    blob(cr, {{176, 66}, {200, 60}, {196, 92}, {176, 110}, {164, 88}});
    paint(cr, mane, 5);
    eye(cr, 146, 118, 12);
    cheek(cr, 128, 162, 12);
}

void hippo(cairo_t* cr) {
    const Rgb lilac = rgb(0xb49ae6);
    for (double x : {92.0, 208.0}) {
        ellipse(cr, x, 66, 20, 24);
        paint(cr, lilac);
        ellipse(cr, x, 68, 10, 13);
        fill(cr, rgb(0xf4b6d2));
    }
    ellipse(cr, 150, 124, 84, 64);
    paint(cr, lilac);
    eye(cr, 118, 110, 12);
    eye(cr, 182, 110, 12);
    ellipse(cr, 150, 200, 118, 70);
    paint(cr, lighten(lilac, 0.25));
    ellipse(cr, 110, 180, 12, 9, 0.3);
    ellipse(cr, 190, 180, 12, 9, -0.3);
    fill(cr, rgb(0x6b4f9e));
    cairo_move_to(cr, 92, 222);
    cairo_curve_to(cr, 120, 250, 180, 250, 208, 222);
    stroke(cr, outline_color, 5);
    rounded_rect(cr, 118, 230, 18, 20, 4);
    rounded_rect(cr, 164, 230, 18, 20, 4);
    paint(cr, white, 4);
    cheek(cr, 66, 206, 16);
    cheek(cr, 234, 206, 16);
}

void dog(cairo_t* cr) {
    const Rgb fur = rgb(0xe8b77a), ear = rgb(0x8a5530);
    ellipse(cr, 150, 160, 98, 96);
    paint(cr, fur);
    // A patch round one eye.
    ellipse(cr, 190, 136, 30, 34, 0.3);
    fill(cr, rgb(0xc98d52));
    for (int side : {-1, 1}) {
        ellipse(cr, 150 + side * 100, 164, 30, 66, side * -0.3);
        paint(cr, ear);
    }
    ellipse(cr, 150, 208, 50, 38);
    paint(cr, cream, 0);
    eye(cr, 112, 140, 13);
    eye(cr, 188, 140, 13);
    ellipse(cr, 150, 186, 22, 15);
    paint(cr, rgb(0x33303a), 5);
    shine(cr, 143, 181, 6, 3, 0, 0.6);
    // Mouth with the tongue out.
    cairo_move_to(cr, 150, 200);
    cairo_line_to(cr, 150, 212);
    cairo_move_to(cr, 122, 210);
    cairo_curve_to(cr, 132, 224, 146, 222, 150, 212);
    cairo_curve_to(cr, 154, 222, 168, 224, 178, 210);
    stroke(cr, outline_color, 5);
    cairo_move_to(cr, 138, 220);
    cairo_curve_to(cr, 138, 250, 162, 250, 162, 220);
    cairo_close_path(cr);
    paint(cr, rgb(0xff6f8a), 5);
}

void goat(cairo_t* cr) {
    const Rgb horn = rgb(0xc9b79a), fur = rgb(0xf7f7f2);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 150 + side * 34, 86);
        cairo_curve_to(cr, 150 + side * 40, 40, 150 + side * 90, 24, 150 + side * 104, 52);
        tube(cr, horn, 20);
        ellipse(cr, 150 + side * 92, 112, 36, 16, side * 0.35);
        paint(cr, fur);
        ellipse(cr, 150 + side * 96, 112, 20, 7, side * 0.35);
        fill(cr, rgb(0xffc2cf));
    }
    // Beard below the chin, behind the head.
    polygon(cr, {{124, 228}, {176, 228}, {156, 286}, {150, 290}, {144, 286}});
    paint(cr, rgb(0xe8e6dc));
    blob(cr, {{150, 70},
              {200, 86},
              {212, 150},
              {196, 214},
              {150, 248},
              {104, 214},
              {88, 150},
              {100, 86}});
    paint(cr, fur);
    eye(cr, 122, 140, 11);
    eye(cr, 178, 140, 11);
    ellipse(cr, 150, 214, 34, 26);
    paint(cr, rgb(0xffd6dc), 0);
    ellipse(cr, 138, 206, 5, 7);
    ellipse(cr, 162, 206, 5, 7);
    fill(cr, outline_color);
    smile(cr, 150, 222, 22, 6, 4);
}

void lion(cairo_t* cr) {
    const Rgb mane = rgb(0xd2691e), fur = rgb(0xffc94a);
    // The mane: a ring of round tufts.
    cairo_new_path(cr);
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        circle(cr, 150 + 104 * std::cos(a), 156 + 100 * std::sin(a), 36);
    }
    circle(cr, 150, 156, 110);
    cairo_save(cr);
    set_color(cr, outline_color);
    cairo_set_line_width(cr, 2 * line);
    cairo_stroke_preserve(cr);
    vertical_gradient(cr, 20, 290, lighten(mane, 0.25), mane);
    cairo_fill(cr);
    cairo_restore(cr);
    for (double x : {96.0, 204.0}) {
        circle(cr, x, 88, 20);
        paint(cr, fur);
    }
    ellipse(cr, 150, 160, 86, 82);
    paint(cr, fur);
    ellipse(cr, 150, 204, 44, 30);
    paint(cr, cream, 0);
    face(cr, 150, 146, 74, 12, 190, 30, rgb(0x8a4b2a));
    whiskers(cr, 150, 206, 40, 26);
}

void wolf(cairo_t* cr) {
    const Rgb fur = rgb(0x8e9bb0), light = rgb(0xe9edf3);
    pointed_ear(cr, 86, 110, 64, 96, -4, fur, rgb(0xd6dbe4));
    pointed_ear(cr, 214, 110, 64, 96, 4, fur, rgb(0xd6dbe4));
    // Head with tufts at the cheeks.
    polygon(cr, {{150, 74},
                 {220, 90},
                 {250, 150},
                 {270, 178},
                 {238, 186},
                 {248, 210},
                 {200, 218},
                 {150, 272},
                 {100, 218},
                 {52, 210},
                 {62, 186},
                 {30, 178},
                 {50, 150},
                 {80, 90}});
    paint(cr, fur);
    polygon(cr, {{150, 140}, {196, 170}, {180, 226}, {150, 266}, {120, 226}, {104, 170}});
    fill(cr, light);
    eye(cr, 114, 142, 12);
    eye(cr, 186, 142, 12);
    cheek(cr, 92, 176, 13);
    cheek(cr, 208, 176, 13);
    ellipse(cr, 150, 222, 20, 14);
    paint(cr, rgb(0x33303a), 5);
    smile(cr, 150, 244, 26, 7, 4);
}

void zebra(cairo_t* cr) {
    const Rgb stripe = rgb(0x2f3440);
    for (int side : {-1, 1}) {
        ellipse(cr, 150 + side * 62, 62, 18, 36, side * 0.45);
        paint(cr, white);
        ellipse(cr, 150 + side * 62, 64, 8, 22, side * 0.45);
        fill(cr, rgb(0xffc2cf));
    }
    // The mane stands up on top.
    blob(cr, {{124, 64}, {136, 26}, {150, 20}, {164, 26}, {176, 64}, {150, 84}});
    paint(cr, stripe);
    auto head = [](cairo_t* c) {
        blob(c, {{150, 56},
                 {204, 76},
                 {214, 150},
                 {212, 214},
                 {150, 262},
                 {88, 214},
                 {86, 150},
                 {96, 76}});
    };
    head(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint(cr, white, 0);
    for (int i = 0; i < 5; ++i) {
        const double y = 74 + i * 28;
        for (int side : {-1, 1}) {
            cairo_move_to(cr, 150 + side * 70, y);
            cairo_curve_to(cr, 150 + side * 40, y + 6, 150 + side * 20, y + 10, 150 + side * 8,
                           y + 4);
        }
    }
    stroke(cr, stripe, 11);
    cairo_restore(cr);
    head(cr);
    outline(cr);
    cairo_new_path(cr);
    ellipse(cr, 150, 226, 56, 40);
    paint(cr, rgb(0x6b6f80));
    ellipse(cr, 130, 222, 7, 10, 0.2);
    ellipse(cr, 170, 222, 7, 10, -0.2);
    fill(cr, outline_color);
    smile(cr, 150, 244, 28, 6, 4);
    ellipse(cr, 120, 132, 15, 16);
    ellipse(cr, 180, 132, 15, 16);
    fill(cr, white);
    eye(cr, 120, 134, 11);
    eye(cr, 180, 134, 11);
}

void fox(cairo_t* cr) {
    const Rgb fur = rgb(0xff7b29), tip = rgb(0x4a2f2a);
    for (int side : {-1, 1}) {
        const double x = 150 + side * 70;
        cairo_move_to(cr, x - 40, 118);
        cairo_line_to(cr, x + side * 14, 24);
        cairo_line_to(cr, x + 40, 118);
        cairo_close_path(cr);
        paint(cr, fur);
        cairo_move_to(cr, x - 18, 100);
        cairo_line_to(cr, x + side * 12, 44);
        cairo_line_to(cr, x + 18, 100);
        cairo_close_path(cr);
        fill(cr, tip);
    }
    auto head = [](cairo_t* c) {
        blob(c, {{150, 84},
                 {226, 92},
                 {264, 150},
                 {216, 214},
                 {150, 270},
                 {84, 214},
                 {36, 150},
                 {74, 92}});
    };
    head(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint(cr, fur, 0);
    // White cheeks running down to the chin.
    cairo_move_to(cr, 30, 150);
    cairo_curve_to(cr, 80, 150, 130, 170, 150, 200);
    cairo_curve_to(cr, 170, 170, 220, 150, 270, 150);
    cairo_line_to(cr, 270, 290);
    cairo_line_to(cr, 30, 290);
    cairo_close_path(cr);
    fill(cr, white);
    cairo_restore(cr);
    head(cr);
    outline(cr);
    cairo_new_path(cr);
    eye(cr, 112, 146, 12);
    eye(cr, 188, 146, 12);
    ellipse(cr, 150, 236, 17, 12);
    paint(cr, rgb(0x33303a), 5);
    smile(cr, 150, 252, 20, 5, 4);
}

void beaver(cairo_t* cr) {
    const Rgb fur = rgb(0xa0643a), tail = rgb(0x5b3a28);
    // The flat tail behind, crossed by scales.
    ellipse(cr, 220, 234, 36, 54, 0.9);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint(cr, tail, 0);
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, 160 + i * 16, 170);
        cairo_line_to(cr, 260 + i * 16, 300);
        cairo_move_to(cr, 300 + i * 16, 170);
        cairo_line_to(cr, 200 + i * 16, 300);
    }
    stroke(cr, darken(tail, 0.35), 3);
    cairo_restore(cr);
    ellipse(cr, 220, 234, 36, 54, 0.9);
    outline(cr);
    cairo_new_path(cr);
    ellipse(cr, 146, 206, 74, 72);
    paint(cr, fur);
    ellipse(cr, 146, 216, 46, 52);
    fill(cr, rgb(0xd9a878));
    for (double x : {110.0, 182.0}) {
        ellipse(cr, x, 270, 26, 13);
        paint(cr, tail);
    }
    for (double x : {96.0, 196.0}) {
        circle(cr, x, 62, 16);
        paint(cr, fur);
    }
    circle(cr, 146, 110, 66);
    paint(cr, fur);
    ellipse(cr, 146, 136, 36, 24);
    fill(cr, rgb(0xd9a878));
    eye(cr, 120, 100, 10);
    eye(cr, 172, 100, 10);
    ellipse(cr, 146, 124, 14, 9);
    paint(cr, rgb(0x33303a), 4);
    rounded_rect(cr, 132, 140, 28, 26, 4);
    paint(cr, white, 4);
    cairo_move_to(cr, 146, 141);
    cairo_line_to(cr, 146, 164);
    stroke(cr, outline_color, 3);
    for (double x : {108.0, 184.0}) {
        ellipse(cr, x, 186, 14, 20, x < 150 ? 0.5 : -0.5);
        paint(cr, tail, 5);
    }
}

}  // namespace

const std::vector<Drawing>& animal_drawings() {
    static const std::vector<Drawing> drawings = {
        {"tiger", tiger}, {"panda", panda}, {"cat", cat},       {"koala", koala}, {"horse", horse},
        {"hippo", hippo}, {"dog", dog},     {"goat", goat},     {"lion", lion},   {"wolf", wolf},
        {"zebra", zebra}, {"fox", fox},     {"beaver", beaver},
    };
    return drawings;
}

}  // namespace lt::assets::word_art
