// Word pictures: things to eat and drink.

#include <cmath>

#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets::word_art {

namespace {

using namespace palette;

constexpr Rgb leaf_green = rgb(0x4cc552);
constexpr Rgb stem_brown = rgb(0x8a5a32);

void leaf(cairo_t* cr, double cx, double cy, double len, double w, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -len / 2, 0);
    cairo_curve_to(cr, -len / 4, -w, len / 4, -w, len / 2, 0);
    cairo_curve_to(cr, len / 4, w, -len / 4, w, -len / 2, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    paint(cr, leaf_green, 6);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -len / 2 + 6, 0);
    cairo_line_to(cr, len / 2 - 8, 0);
    cairo_restore(cr);
    stroke(cr, darken(leaf_green, 0.3), 3);
}

void apple(cairo_t* cr) {
    cairo_move_to(cr, 150, 100);
    cairo_curve_to(cr, 190, 72, 262, 88, 260, 165);
    cairo_curve_to(cr, 258, 232, 208, 276, 178, 270);
    cairo_curve_to(cr, 165, 267, 158, 262, 150, 264);
    cairo_curve_to(cr, 142, 262, 135, 267, 122, 270);
    cairo_curve_to(cr, 92, 276, 42, 232, 40, 165);
    cairo_curve_to(cr, 38, 88, 110, 72, 150, 100);
    cairo_close_path(cr);
    paint(cr, rgb(0xf23b3b));
    shine(cr, 92, 150, 14, 30, 0.35);
    shine(cr, 100, 198, 6, 8, 0.3, 0.45);
    cairo_move_to(cr, 150, 104);
    cairo_curve_to(cr, 150, 84, 154, 66, 164, 48);
    tube(cr, stem_brown, 11);
    leaf(cr, 196, 66, 62, 20, -0.45);
}

void tomato(cairo_t* cr) {
    blob(cr, {{150, 88},
              {212, 82},
              {258, 128},
              {258, 200},
              {215, 258},
              {150, 270},
              {85, 258},
              {42, 200},
              {42, 128},
              {88, 82}});
    paint(cr, rgb(0xff4433));
    shine(cr, 88, 140, 14, 30, 0.5);
    star_path(cr, 150, 96, 46, 16, 5);
    paint(cr, leaf_green, 6);
    cairo_move_to(cr, 150, 92);
    cairo_curve_to(cr, 150, 78, 154, 66, 162, 56);
    tube(cr, rgb(0x3aa845), 9);
}

void pizza(cairo_t* cr) {
    const Rgb cheese = rgb(0xffc93c), crust = rgb(0xe49a4c), pepperoni = rgb(0xd9412f);
    cairo_move_to(cr, 52, 80);
    cairo_line_to(cr, 248, 80);
    cairo_line_to(cr, 154, 272);
    cairo_curve_to(cr, 151, 278, 149, 278, 146, 272);
    cairo_close_path(cr);
    paint(cr, cheese);
    for (auto [x, y, r] : {std::tuple{112.0, 118.0, 19.0}, std::tuple{188.0, 122.0, 17.0},
                           std::tuple{150.0, 176.0, 16.0}, std::tuple{150.0, 232.0, 10.0}}) {
        circle(cr, x, y, r);
        paint(cr, pepperoni, 5);
        circle(cr, x - r * 0.3, y - r * 0.3, r * 0.25);
        fill(cr, white, 0.5);
    }
    for (auto [x, y] : {std::pair{138.0, 130.0}, std::pair{174.0, 205.0}, std::pair{108.0, 170.0},
                        std::pair{205.0, 100.0}}) {
        cairo_move_to(cr, x - 7, y + 4);
        cairo_curve_to(cr, x - 3, y - 6, x + 3, y - 6, x + 7, y + 4);
        stroke(cr, rgb(0x2f9e44), 5);
    }
    rounded_rect(cr, 38, 50, 224, 46, 23);
    paint(cr, crust);
    shine(cr, 90, 62, 30, 6, 0, 0.45);
}

void nut(cairo_t* cr) {  // an acorn
    blob(cr, {{92, 140}, {208, 140}, {218, 200}, {186, 250}, {150, 274}, {114, 250}, {82, 200}});
    paint(cr, rgb(0xd08a45));
    shine(cr, 112, 190, 10, 26, 0.3);
    cairo_move_to(cr, 150, 98);
    cairo_curve_to(cr, 150, 80, 156, 64, 166, 52);
    tube(cr, stem_brown, 11);
    cairo_move_to(cr, 72, 152);
    cairo_curve_to(cr, 64, 96, 236, 96, 228, 152);
    cairo_curve_to(cr, 190, 172, 110, 172, 72, 152);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint(cr, rgb(0x8e5b2e), 0);
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, 150 + i * 22 - 60, 90);
        cairo_line_to(cr, 150 + i * 22 + 60, 180);
        cairo_move_to(cr, 150 + i * 22 + 60, 90);
        cairo_line_to(cr, 150 + i * 22 - 60, 180);
    }
    stroke(cr, rgb(0x6b4222), 3);
    cairo_restore(cr);
    cairo_move_to(cr, 72, 152);
    cairo_curve_to(cr, 64, 96, 236, 96, 228, 152);
    cairo_curve_to(cr, 190, 172, 110, 172, 72, 152);
    cairo_close_path(cr);
    outline(cr);
    cairo_new_path(cr);
}

void carrot(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 150, 150);
    cairo_rotate(cr, 0.5);
    cairo_translate(cr, -150, -150);
    for (auto [x, y, a] : {std::tuple{124.0, 62.0, -0.45}, std::tuple{150.0, 50.0, 0.0},
                           std::tuple{176.0, 62.0, 0.45}}) {
        ellipse(cr, x, y, 14, 40, a);
        paint(cr, leaf_green, 6);
    }
    cairo_move_to(cr, 106, 104);
    cairo_curve_to(cr, 104, 78, 196, 78, 194, 104);
    cairo_line_to(cr, 158, 270);
    cairo_curve_to(cr, 154, 282, 146, 282, 142, 270);
    cairo_close_path(cr);
    paint(cr, rgb(0xff8a1c));
    for (auto [y, w] : {std::pair{130.0, 30.0}, std::pair{170.0, 24.0}, std::pair{210.0, 16.0}}) {
        cairo_move_to(cr, 150 - w, y);
        cairo_line_to(cr, 150 - w + 18, y + 4);
        cairo_move_to(cr, 150 + w, y + 18);
        cairo_line_to(cr, 150 + w - 16, y + 22);
    }
    stroke(cr, rgb(0xc25e0c), 4);
    shine(cr, 128, 118, 6, 18, 0.1);
    cairo_restore(cr);
}

void egg_path(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy - 112 * s);
    cairo_curve_to(cr, cx + 68 * s, cy - 112 * s, cx + 98 * s, cy + 5 * s, cx + 96 * s,
                   cy + 42 * s);
    cairo_curve_to(cr, cx + 92 * s, cy + 100 * s, cx + 52 * s, cy + 122 * s, cx, cy + 122 * s);
    cairo_curve_to(cr, cx - 52 * s, cy + 122 * s, cx - 92 * s, cy + 100 * s, cx - 96 * s,
                   cy + 42 * s);
    cairo_curve_to(cr, cx - 98 * s, cy + 5 * s, cx - 68 * s, cy - 112 * s, cx, cy - 112 * s);
    cairo_close_path(cr);
}

void egg(cairo_t* cr) {
    egg_path(cr, 150, 152, 1);
    paint(cr, rgb(0xffe9c4));
    shine(cr, 110, 110, 14, 30, 0.45, 0.7);
    for (auto [x, y] : {std::pair{180.0, 120.0}, std::pair{200.0, 180.0}, std::pair{120.0, 220.0},
                        std::pair{165.0, 235.0}})
        circle(cr, x, y, 4), fill(cr, rgb(0xd9b98a));
}

void milk(cairo_t* cr) {
    const Rgb blue_top = rgb(0x319bfa);
    polygon(cr, {{88, 118}, {196, 118}, {196, 272}, {88, 272}});
    paint(cr, rgb(0xf6fbff));
    polygon(cr, {{196, 118}, {240, 100}, {240, 254}, {196, 272}});
    paint(cr, rgb(0xc9def5));
    polygon(cr, {{142, 64}, {186, 46}, {240, 100}, {196, 118}});
    paint(cr, blue_top);
    polygon(cr, {{88, 118}, {142, 64}, {196, 118}});
    paint(cr, rgb(0xe6f1fc));
    polygon(cr, {{142, 64}, {142, 44}, {186, 26}, {186, 46}});
    paint(cr, rgb(0xe6f1fc), 6);
    // The label: a blue wave and the word.
    cairo_move_to(cr, 88, 168);
    cairo_curve_to(cr, 120, 150, 160, 186, 196, 164);
    cairo_line_to(cr, 196, 232);
    cairo_curve_to(cr, 160, 250, 120, 218, 88, 238);
    cairo_close_path(cr);
    fill(cr, blue_top);
    StickerStyle label;
    label.top = white;
    label.bottom = white;
    label.outline = darken(blue_top, 0.4);
    label.outline_width = 2.5;
    label.shadow = 0;
    label.gloss = 0;
    sticker_text(cr, "MILK", fit_text_size("MILK", 82, 34), 142, 201, label);
    polygon(cr, {{88, 118}, {196, 118}, {196, 272}, {88, 272}});
    outline(cr);
    cairo_new_path(cr);
    shine(cr, 104, 252, 5, 12, 0, 0.6);
}

void banana(cairo_t* cr) {
    cairo_move_to(cr, 78, 70);
    cairo_curve_to(cr, 54, 210, 182, 296, 266, 196);
    cairo_curve_to(cr, 272, 188, 262, 180, 252, 186);
    cairo_curve_to(cr, 190, 228, 110, 196, 106, 72);
    cairo_close_path(cr);
    paint(cr, rgb(0xffd93b));
    cairo_move_to(cr, 88, 100);
    cairo_curve_to(cr, 88, 200, 170, 250, 240, 214);
    stroke(cr, rgb(0xe6ad12), 4);
    cairo_move_to(cr, 92, 140);
    cairo_curve_to(cr, 98, 184, 118, 212, 144, 228);
    stroke(cr, white, 5);
    rounded_rect(cr, 76, 40, 26, 38, 8);
    paint(cr, rgb(0x9b7a3c), 6);
    circle(cr, 262, 191, 7);
    fill(cr, rgb(0x5a4522));
}

void jelly(cairo_t* cr) {
    ellipse(cr, 150, 250, 118, 26);
    paint(cr, rgb(0xe3eefb));
    const Rgb red_jelly = rgb(0xff3d6e);
    cairo_move_to(cr, 66, 242);
    cairo_curve_to(cr, 72, 180, 82, 124, 102, 98);
    cairo_curve_to(cr, 124, 74, 176, 74, 198, 98);
    cairo_curve_to(cr, 218, 124, 228, 180, 234, 242);
    cairo_curve_to(cr, 206, 258, 180, 232, 150, 250);
    cairo_curve_to(cr, 120, 232, 94, 258, 66, 242);
    cairo_close_path(cr);
    paint(cr, red_jelly);
    for (double x : {118.0, 182.0}) {
        cairo_move_to(cr, x + (x < 150 ? 4 : -4), 96);
        cairo_curve_to(cr, x - (x < 150 ? 6 : -6), 150, x - (x < 150 ? 8 : -8), 200, x, 244);
        stroke(cr, darken(red_jelly, 0.18), 5);
    }
    shine(cr, 98, 150, 10, 34, 0.15, 0.6);
    shine(cr, 150, 100, 22, 7, 0, 0.5);
    cairo_move_to(cr, 150, 70);
    cairo_curve_to(cr, 152, 56, 160, 46, 172, 40);
    tube(cr, rgb(0x3aa845), 6);
    circle(cr, 150, 74, 17);
    paint(cr, rgb(0xe0102f), 6);
    circle(cr, 144, 68, 5);
    fill(cr, white, 0.8);
}

void jam(cairo_t* cr) {
    const Rgb jam_red = rgb(0xd7263d);
    rounded_rect(cr, 78, 104, 144, 168, 34);
    paint(cr, jam_red);
    rounded_rect(cr, 100, 160, 100, 66, 14);
    paint(cr, rgb(0xfff4dc), 5);
    // A strawberry on the label.
    blob(cr, {{150, 174}, {168, 180}, {166, 200}, {150, 216}, {134, 200}, {132, 180}});
    paint(cr, rgb(0xff3b4f), 4);
    star_path(cr, 150, 177, 11, 5, 5);
    fill(cr, leaf_green);
    for (auto [x, y] : {std::pair{144.0, 190.0}, std::pair{156.0, 192.0}, std::pair{150.0, 203.0}})
        circle(cr, x, y, 2), fill(cr, rgb(0xffe27a));
    shine(cr, 96, 140, 8, 22, 0.05, 0.55);
    shine(cr, 96, 240, 6, 14, 0.05, 0.4);
    // The lid: red and white checks.
    rounded_rect(cr, 70, 66, 160, 46, 12);
    paint(cr, rgb(0xff4d5e));
    cairo_save(cr);
    rounded_rect(cr, 70, 66, 160, 46, 12);
    cairo_clip(cr);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 11; ++col)
            if ((row + col) % 2 == 0) {
                cairo_rectangle(cr, 70 + col * 16, 66 + row * 16, 16, 16);
                fill(cr, white, 0.85);
            }
    cairo_restore(cr);
    rounded_rect(cr, 70, 66, 160, 46, 12);
    outline(cr);
    cairo_new_path(cr);
}

void yoghurt(cairo_t* cr) {
    const Rgb pot = rgb(0xfff0f6), pink_band = rgb(0xff7eb6);
    cairo_move_to(cr, 78, 112);
    cairo_line_to(cr, 222, 112);
    cairo_line_to(cr, 204, 262);
    cairo_curve_to(cr, 203, 270, 197, 272, 190, 272);
    cairo_line_to(cr, 110, 272);
    cairo_curve_to(cr, 103, 272, 97, 270, 96, 262);
    cairo_close_path(cr);
    paint(cr, pot);
    cairo_save(cr);
    cairo_move_to(cr, 78, 112);
    cairo_line_to(cr, 222, 112);
    cairo_line_to(cr, 204, 262);
    cairo_line_to(cr, 96, 262);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 60, 228, 180, 20);
    fill(cr, pink_band);
    cairo_restore(cr);
    // A strawberry on the pot.
    blob(cr, {{150, 152}, {178, 160}, {176, 190}, {150, 214}, {124, 190}, {122, 160}});
    paint(cr, rgb(0xff3b4f), 5);
    star_path(cr, 150, 156, 15, 6, 5);
    fill(cr, leaf_green);
    for (auto [x, y] : {std::pair{140.0, 174.0}, std::pair{160.0, 176.0}, std::pair{150.0, 194.0},
                        std::pair{136.0, 190.0}, std::pair{164.0, 190.0}})
        circle(cr, x, y, 2.5), fill(cr, rgb(0xffe27a));
    // The open top with a spoon in it.
    ellipse(cr, 150, 112, 76, 20);
    paint(cr, rgb(0xffd0e4));
    ellipse(cr, 150, 113, 64, 13);
    fill(cr, rgb(0xfffafc));
    cairo_move_to(cr, 168, 112);
    cairo_line_to(cr, 214, 36);
    tube(cr, rgb(0xc9d3e0), 14);
    ellipse(cr, 214, 34, 14, 10, -1.0);
    paint(cr, rgb(0xc9d3e0), 6);
    shine(cr, 104, 150, 6, 20, 0.1, 0.6);
}

void cup(cairo_t* cr) {
    const Rgb coral = rgb(0xff7a59);
    ellipse(cr, 150, 244, 116, 26);
    paint(cr, rgb(0x8fd6ff));
    ellipse(cr, 150, 240, 70, 12);
    fill(cr, darken(rgb(0x8fd6ff), 0.12));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 226, 168, 30, -M_PI / 2, M_PI / 2);
    tube(cr, coral, 15);
    cairo_move_to(cr, 66, 122);
    cairo_line_to(cr, 234, 122);
    cairo_curve_to(cr, 234, 200, 204, 244, 150, 244);
    cairo_curve_to(cr, 96, 244, 66, 200, 66, 122);
    cairo_close_path(cr);
    paint(cr, coral);
    for (auto [x, y] : {std::pair{110.0, 160.0}, std::pair{150.0, 185.0}, std::pair{190.0, 160.0},
                        std::pair{128.0, 214.0}, std::pair{174.0, 214.0}})
        circle(cr, x, y, 8), fill(cr, white, 0.85);
    ellipse(cr, 150, 122, 84, 16);
    paint(cr, lighten(coral, 0.4));
    ellipse(cr, 150, 123, 72, 10);
    fill(cr, rgb(0xb8703f));
    for (double x : {124.0, 156.0, 188.0}) {
        cairo_move_to(cr, x, 96);
        cairo_curve_to(cr, x - 14, 80, x + 14, 64, x, 44);
        stroke(cr, rgb(0xbcd3ec), 7);
    }
}

}  // namespace

const std::vector<Drawing>& food_drawings() {
    static const std::vector<Drawing> drawings = {
        {"apple", apple},   {"tomato", tomato}, {"pizza", pizza},     {"nut", nut},
        {"carrot", carrot}, {"egg", egg},       {"milk", milk},       {"banana", banana},
        {"jelly", jelly},   {"jam", jam},       {"yoghurt", yoghurt}, {"cup", cup},
    };
    return drawings;
}

}  // namespace lt::assets::word_art
