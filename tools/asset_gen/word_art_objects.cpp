// Word pictures: more things: treasures, boats, a queen and what the house keeps.

#include <cmath>

#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets::word_art {

namespace {

using namespace palette;

constexpr Rgb gold_color = rgb(0xffc83d);
constexpr Rgb water = rgb(0x4fb3ff);

void sparkle(cairo_t* cr, double x, double y, double r) {
    star_path(cr, x, y, r, r * 0.3, 4, 0);
    paint(cr, white, 3);
}

// Water with a wavy top at `y`, in front of what floats in it.
void waves(cairo_t* cr, double y) {
    auto wavy = [cr](double top, double x0, double x1, int n) {
        const double step = (x1 - x0) / n;
        for (int i = 0; i < n; ++i) {
            const double x = x0 + i * step;
            cairo_curve_to(cr, x + step * 0.3, top - 12, x + step * 0.7, top - 12, x + step, top);
        }
    };
    cairo_move_to(cr, 20, y);
    wavy(y, 20, 280, 6);
    cairo_curve_to(cr, 284, y + 20, 274, y + 36, 256, y + 38);
    cairo_line_to(cr, 44, y + 38);
    cairo_curve_to(cr, 26, y + 36, 16, y + 20, 20, y);
    cairo_close_path(cr);
    paint(cr, water);
    cairo_move_to(cr, 56, y + 18);
    wavy(y + 18, 56, 244, 4);
    stroke(cr, lighten(water, 0.55), 5);
}

void wheel(cairo_t* cr) {
    circle(cr, 150, 150, 122);
    paint(cr, rgb(0x4a5060));
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * M_PI / 24;
        cairo_move_to(cr, 150 + 104 * std::cos(a), 150 + 104 * std::sin(a));
        cairo_line_to(cr, 150 + 118 * std::cos(a), 150 + 118 * std::sin(a));
    }
    stroke(cr, rgb(0x2f3440), 6);
    circle(cr, 150, 150, 74);
    paint(cr, rgb(0xd8e0ea));
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        cairo_move_to(cr, 150 + 24 * std::cos(a), 150 + 24 * std::sin(a));
        cairo_line_to(cr, 150 + 66 * std::cos(a), 150 + 66 * std::sin(a));
    }
    stroke(cr, rgb(0x9aa5b8), 16);
    circle(cr, 150, 150, 26);
    paint(cr, red, 5);
    shine(cr, 112, 104, 20, 8, -0.7);
}

void quilt(cairo_t* cr) {
    const Rgb patches[] = {rgb(0xff6f91), rgb(0xffd23f), rgb(0x5cc84e),
                           rgb(0x4fb3ff), rgb(0x9b6bff), rgb(0xff9a1f)};
    cairo_save(cr);
    cairo_translate(cr, 150, 150);
    cairo_rotate(cr, -0.12);
    rounded_rect(cr, -112, -112, 224, 224, 18);
    cairo_save(cr);
    cairo_clip(cr);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const double x = -112 + col * 56, y = -112 + row * 56;
            cairo_rectangle(cr, x, y, 56, 56);
            fill(cr, patches[(row * 4 + col * 3 + row) % 6]);
            if ((row + col) % 2 == 0) {
                for (auto [dx, dy] :
                     {std::pair{16.0, 16.0}, std::pair{40.0, 28.0}, std::pair{20.0, 42.0}})
                    circle(cr, x + dx, y + dy, 5), fill(cr, white, 0.8);
            } else {
                star_path(cr, x + 28, y + 28, 14, 6, 5);
                fill(cr, white, 0.8);
            }
        }
    cairo_restore(cr);
    // Stitches along the seams.
    cairo_set_dash(cr, (const double[]){8, 6}, 2, 0);
    for (int k = 1; k < 4; ++k) {
        cairo_move_to(cr, -112 + k * 56, -108);
        cairo_line_to(cr, -112 + k * 56, 108);
        cairo_move_to(cr, -108, -112 + k * 56);
        cairo_line_to(cr, 108, -112 + k * 56);
    }
    rounded_rect(cr, -100, -100, 200, 200, 10);
    stroke(cr, white, 3);
    cairo_set_dash(cr, nullptr, 0, 0);
    rounded_rect(cr, -112, -112, 224, 224, 18);
    outline(cr, 8);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void umbrella(cairo_t* cr) {
    const Rgb colors[] = {red, yellow, blue, green};
    cairo_move_to(cr, 150, 150);
    cairo_line_to(cr, 150, 244);
    cairo_curve_to(cr, 150, 276, 196, 276, 196, 246);
    tube(cr, rgb(0x8a5a32), 12);
    // Four panels under one dome; each has a scalloped lower edge.
    const double cx = 150, cy = 150, r = 124;
    for (int i = 0; i < 4; ++i) {
        const double x0 = cx - r + i * r / 2, x1 = x0 + r / 2;
        cairo_move_to(cr, x0, cy);
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.25, cy - 22, x0 + (x1 - x0) * 0.75, cy - 22, x1, cy);
        cairo_line_to(cr, cx, cy - r);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + r, cy + 30);
        cairo_line_to(cr, cx - r, cy + 30);
        cairo_close_path(cr);
        cairo_clip(cr);
        cairo_move_to(cr, x0, cy);
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.25, cy - 22, x0 + (x1 - x0) * 0.75, cy - 22, x1, cy);
        cairo_line_to(cr, cx + (x1 - cx) * 0.1, cy - r - 10);
        cairo_line_to(cr, cx + (x0 - cx) * 0.1, cy - r - 10);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        paint(cr, colors[i], 6);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, M_PI, 2 * M_PI);
    for (int i = 3; i >= 0; --i) {
        const double x1 = cx - r + (i + 1) * r / 2, x0 = x1 - r / 2;
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.75, cy - 22, x0 + (x1 - x0) * 0.25, cy - 22, x0, cy);
    }
    outline(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 150, 26);
    cairo_line_to(cr, 150, 10);
    stroke(cr, outline_color, 8);
    shine(cr, 96, 80, 22, 9, -0.6, 0.45);
}

void book(cairo_t* cr) {
    const Rgb cover = rgb(0x2ec4b6), page = rgb(0xfffaf0);
    cairo_move_to(cr, 26, 84);
    cairo_line_to(cr, 150, 100);
    cairo_line_to(cr, 274, 84);
    cairo_line_to(cr, 274, 244);
    cairo_line_to(cr, 150, 262);
    cairo_line_to(cr, 26, 244);
    cairo_close_path(cr);
    paint(cr, cover);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 150, 92);
        cairo_curve_to(cr, 150 + side * 40, 62, 150 + side * 90, 62, 150 + side * 116, 74);
        cairo_line_to(cr, 150 + side * 116, 230);
        cairo_curve_to(cr, 150 + side * 90, 220, 150 + side * 40, 222, 150, 250);
        cairo_close_path(cr);
        paint(cr, page);
        for (int k = 0; k < 5; ++k) {
            const double y = 100 + k * 26;
            cairo_move_to(cr, 150 + side * 22, y + 6);
            cairo_curve_to(cr, 150 + side * 46, y - 6, 150 + side * 74, y - 8, 150 + side * 98,
                           y - 2);
        }
        stroke(cr, rgb(0xb8c7da), 5);
    }
    cairo_move_to(cr, 150, 92);
    cairo_line_to(cr, 150, 250);
    stroke(cr, outline_color, 5);
}

void zipper(cairo_t* cr) {
    const Rgb cloth = rgb(0x4f8fe8), teeth = rgb(0xffc83d), slider = rgb(0xc9d3e0);
    // Two cloth sides meeting at the top; below the pull the zip stands open.
    auto side_path = [cr](int side) {
        cairo_move_to(cr, 150, 30);
        cairo_line_to(cr, 150, 140);
        cairo_curve_to(cr, 150 + side * 16, 196, 150 + side * 46, 240, 150 + side * 62, 276);
        cairo_line_to(cr, 150 + side * 100, 276);
        cairo_curve_to(cr, 150 + side * 118, 276, 150 + side * 122, 266, 150 + side * 122, 250);
        cairo_line_to(cr, 150 + side * 122, 52);
        cairo_curve_to(cr, 150 + side * 122, 38, 150 + side * 114, 30, 150 + side * 100, 30);
        cairo_close_path(cr);
    };
    for (int side : {-1, 1}) {
        side_path(side);
        paint(cr, side < 0 ? cloth : darken(cloth, 0.1));
    }
    for (int i = 0; i < 10; ++i) {
        const double y = 36 + i * 10;
        rounded_rect(cr, i % 2 ? 150 - 16 : 150, y, 16, 9, 3);
        paint(cr, teeth, 3);
    }
    for (int side : {-1, 1})
        for (int i = 0; i < 9; ++i) {
            const double t = (i + 0.5) / 9;
            const double y = 150 + t * 122;
            const double x = 150 + side * (4 + 16 * t + 40 * t * t);
            rounded_rect(cr, x - (side < 0 ? 14 : 2), y - 4, 16, 9, 3);
            paint(cr, teeth, 3);
        }
    cairo_move_to(cr, 128, 112);
    cairo_line_to(cr, 172, 112);
    cairo_line_to(cr, 164, 160);
    cairo_line_to(cr, 136, 160);
    cairo_close_path(cr);
    paint(cr, slider);
    // The pull hangs from the slider.
    rounded_rect(cr, 132, 150, 36, 84, 16);
    paint(cr, slider);
    rounded_rect(cr, 144, 190, 12, 32, 6);
    fill(cr, outline_color);
    shine(cr, 140, 172, 4, 10, 0, 0.7);
}

void vase(cairo_t* cr) {
    const Rgb glaze = rgb(0x4f8fe8);
    for (auto [x, y, c, a] :
         {std::tuple{110.0, 62.0, red, -0.45}, std::tuple{150.0, 42.0, yellow, 0.0},
          std::tuple{190.0, 62.0, pink, 0.45}}) {
        cairo_move_to(cr, 150, 120);
        cairo_line_to(cr, x, y);
        tube(cr, green, 6);
        for (int k = 0; k < 5; ++k) {
            const double b = a + k * 2 * M_PI / 5;
            circle(cr, x + 14 * std::sin(b), y - 14 * std::cos(b), 11);
        }
        paint(cr, c, 5);
        circle(cr, x, y, 8);
        paint(cr, yellow, 4);
    }
    cairo_move_to(cr, 112, 100);
    cairo_line_to(cr, 188, 100);
    cairo_curve_to(cr, 180, 110, 174, 120, 176, 136);
    cairo_curve_to(cr, 240, 160, 244, 250, 196, 274);
    cairo_line_to(cr, 104, 274);
    cairo_curve_to(cr, 56, 250, 60, 160, 124, 136);
    cairo_curve_to(cr, 126, 120, 120, 110, 112, 100);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint(cr, glaze, 0);
    cairo_move_to(cr, 60, 196);
    for (int i = 0; i < 8; ++i) cairo_line_to(cr, 72 + i * 24, i % 2 ? 196 : 214);
    stroke(cr, white, 8);
    cairo_rectangle(cr, 40, 236, 220, 10);
    fill(cr, white, 0.9);
    cairo_restore(cr);
    cairo_move_to(cr, 112, 100);
    cairo_line_to(cr, 188, 100);
    cairo_curve_to(cr, 180, 110, 174, 120, 176, 136);
    cairo_curve_to(cr, 240, 160, 244, 250, 196, 274);
    cairo_line_to(cr, 104, 274);
    cairo_curve_to(cr, 56, 250, 60, 160, 124, 136);
    cairo_curve_to(cr, 126, 120, 120, 110, 112, 100);
    cairo_close_path(cr);
    outline(cr);
    cairo_new_path(cr);
    ellipse(cr, 150, 100, 40, 9);
    paint(cr, lighten(glaze, 0.3), 6);
    shine(cr, 98, 190, 8, 26, 0.2);
}

void x_ray(cairo_t* cr) {
    const Rgb film = rgb(0x1f2f5c), bone = rgb(0xeaf6ff);
    rounded_rect(cr, 40, 22, 220, 256, 22);
    paint(cr, film);
    rounded_rect(cr, 54, 36, 192, 228, 14);
    cairo_set_line_width(cr, 4);
    set_color(cr, rgb(0x4f8fe8));
    cairo_stroke(cr);
    // A skeleton in white: skull, spine, ribs, arms and hips.
    auto bones = [&](double width, Rgb c) {
        cairo_move_to(cr, 150, 110);
        cairo_line_to(cr, 150, 216);
        for (int k = 0; k < 4; ++k) {
            const double y = 132 + k * 18;
            for (int side : {-1, 1}) {
                cairo_move_to(cr, 150, y);
                cairo_curve_to(cr, 150 + side * 30, y - 10, 150 + side * 44, y, 150 + side * 40,
                               y + 14);
            }
        }
        for (int side : {-1, 1}) {
            cairo_move_to(cr, 150 + side * 20, 118);
            cairo_line_to(cr, 150 + side * 56, 124);
            cairo_line_to(cr, 150 + side * 72, 196);
        }
        cairo_move_to(cr, 122, 226);
        cairo_curve_to(cr, 130, 210, 170, 210, 178, 226);
        stroke(cr, c, width);
    };
    bones(14, rgb(0x4f8fe8));
    bones(8, bone);
    circle(cr, 150, 80, 30);
    fill(cr, bone);
    for (double x : {139.0, 161.0}) circle(cr, x, 78, 7), fill(cr, film);
    rounded_rect(cr, 136, 98, 28, 14, 5);
    fill(cr, bone);
}

void boat(cairo_t* cr) {
    cairo_move_to(cr, 150, 154);
    cairo_line_to(cr, 150, 50);
    stroke(cr, outline_color, 7);
    polygon(cr, {{150, 50}, {196, 64}, {150, 80}});
    paint(cr, yellow, 5);
    rounded_rect(cr, 104, 118, 82, 56, 8);
    paint(cr, white);
    for (double x : {126.0, 164.0}) circle(cr, x, 144, 11), paint(cr, rgb(0x8fd6ff), 5);
    cairo_move_to(cr, 30, 168);
    cairo_line_to(cr, 270, 168);
    cairo_curve_to(cr, 256, 210, 226, 236, 200, 236);
    cairo_line_to(cr, 86, 236);
    cairo_curve_to(cr, 60, 236, 40, 206, 30, 168);
    cairo_close_path(cr);
    paint(cr, red);
    cairo_move_to(cr, 42, 190);
    cairo_line_to(cr, 258, 190);
    stroke(cr, white, 8);
    waves(cr, 226);
}

void yacht(cairo_t* cr) {
    cairo_move_to(cr, 156, 212);
    cairo_line_to(cr, 156, 22);
    stroke(cr, outline_color, 7);
    polygon(cr, {{162, 30}, {262, 196}, {162, 196}});
    paint(cr, rgb(0xffffff));
    polygon(cr, {{150, 44}, {150, 196}, {54, 196}});
    paint(cr, rgb(0xeef6ff));
    cairo_move_to(cr, 170, 100);
    cairo_line_to(cr, 204, 160);
    stroke(cr, rgb(0x4f8fe8), 6);
    polygon(cr, {{156, 22}, {196, 32}, {156, 42}});
    paint(cr, red, 4);
    cairo_move_to(cr, 30, 206);
    cairo_line_to(cr, 276, 206);
    cairo_curve_to(cr, 260, 236, 232, 250, 206, 250);
    cairo_line_to(cr, 80, 250);
    cairo_curve_to(cr, 56, 250, 40, 232, 30, 206);
    cairo_close_path(cr);
    paint(cr, white);
    cairo_move_to(cr, 40, 222);
    cairo_line_to(cr, 266, 222);
    stroke(cr, rgb(0x3d6ee8), 8);
    waves(cr, 240);
}

void ingot(cairo_t* cr, double x, double y) {
    polygon(cr, {{x - 50, y + 30}, {x + 50, y + 30}, {x + 36, y - 10}, {x - 36, y - 10}});
    paint(cr, darken(gold_color, 0.1));
    polygon(cr, {{x - 36, y - 10}, {x + 36, y - 10}, {x + 26, y - 30}, {x - 26, y - 30}});
    paint(cr, lighten(gold_color, 0.35));
    shine(cr, x - 20, y + 8, 8, 4, 0.2, 0.6);
}

void gold(cairo_t* cr) {
    ingot(cr, 92, 236);
    ingot(cr, 208, 236);
    ingot(cr, 150, 236);
    ingot(cr, 121, 180);
    ingot(cr, 179, 180);
    ingot(cr, 150, 124);
    sparkle(cr, 70, 100, 20);
    sparkle(cr, 236, 118, 16);
    sparkle(cr, 200, 70, 12);
}

void jewel(cairo_t* cr) {
    const Rgb gem = rgb(0xff3d7f);
    const std::pair<double, double> tl{96, 80}, tr{204, 80}, l{40, 130}, r{260, 130}, b{150, 270},
        ml{110, 130}, mr{190, 130};
    polygon(cr, {l, tl, ml});
    fill(cr, lighten(gem, 0.2));
    polygon(cr, {tl, tr, mr, ml});
    fill(cr, lighten(gem, 0.45));
    polygon(cr, {tr, r, mr});
    fill(cr, lighten(gem, 0.1));
    polygon(cr, {l, ml, b});
    fill(cr, gem);
    polygon(cr, {ml, mr, b});
    fill(cr, lighten(gem, 0.25));
    polygon(cr, {mr, r, b});
    fill(cr, darken(gem, 0.2));
    for (auto [a, c] : {std::pair{l, r}, std::pair{ml, b}, std::pair{mr, b}, std::pair{tl, ml},
                        std::pair{tr, mr}}) {
        cairo_move_to(cr, a.first, a.second);
        cairo_line_to(cr, c.first, c.second);
    }
    stroke(cr, darken(gem, 0.45), 4);
    polygon(cr, {l, tl, tr, r, b});
    outline(cr);
    cairo_new_path(cr);
    polygon(cr, {{118, 92}, {150, 92}, {132, 118}});
    fill(cr, white, 0.7);
    sparkle(cr, 236, 62, 18);
    sparkle(cr, 56, 210, 12);
}

void queen(cairo_t* cr) {
    const Rgb hair = rgb(0xb5651d), skin = rgb(0xffdcc2), robe = rgb(0x9b6bff);
    cairo_move_to(cr, 60, 280);
    cairo_curve_to(cr, 70, 236, 110, 220, 150, 220);
    cairo_curve_to(cr, 190, 220, 230, 236, 240, 280);
    cairo_close_path(cr);
    paint(cr, robe);
    blob(cr, {{150, 70},
              {226, 110},
              {238, 200},
              {200, 240},
              {150, 236},
              {100, 240},
              {62, 200},
              {74, 110}});
    paint(cr, hair);
    ellipse(cr, 150, 160, 62, 70);
    paint(cr, skin);
    cairo_move_to(cr, 88, 140);
    cairo_curve_to(cr, 100, 90, 200, 90, 212, 140);
    cairo_curve_to(cr, 186, 112, 114, 112, 88, 140);
    cairo_close_path(cr);
    fill(cr, hair);
    eye(cr, 128, 158, 8);
    eye(cr, 172, 158, 8);
    cheek(cr, 114, 184, 11);
    cheek(cr, 186, 184, 11);
    smile(cr, 150, 188, 30, 9, 5);
    // The crown.
    cairo_move_to(cr, 92, 102);
    cairo_line_to(cr, 84, 40);
    cairo_line_to(cr, 117, 70);
    cairo_line_to(cr, 150, 24);
    cairo_line_to(cr, 183, 70);
    cairo_line_to(cr, 216, 40);
    cairo_line_to(cr, 208, 102);
    cairo_close_path(cr);
    paint(cr, gold_color);
    for (auto [x, y, c] :
         {std::tuple{84.0, 40.0, red}, std::tuple{150.0, 24.0, blue}, std::tuple{216.0, 40.0, red}})
        circle(cr, x, y, 9), paint(cr, c, 4);
    circle(cr, 150, 82, 10);
    paint(cr, pink, 4);
    for (double x : {88.0, 212.0}) circle(cr, x, 196, 7), paint(cr, gold_color, 4);
}

}  // namespace

const std::vector<Drawing>& object_drawings() {
    static const std::vector<Drawing> drawings = {
        {"wheel", wheel},   {"quilt", quilt}, {"umbrella", umbrella}, {"book", book},
        {"zipper", zipper}, {"vase", vase},   {"x-ray", x_ray},       {"boat", boat},
        {"yacht", yacht},   {"gold", gold},   {"jewel", jewel},       {"queen", queen},
    };
    return drawings;
}

}  // namespace lt::assets::word_art
