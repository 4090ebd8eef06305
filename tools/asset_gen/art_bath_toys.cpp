// The bath toys, drawn with the word pictures' kit: the ball and the duck are the word pictures
// themselves; the bucket, the cube, the dolphin, the stacking pyramid, the ship and the
// submarine are drawn here.

#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/asset_gen/bath_art.h"
#include "tools/asset_gen/word_art.h"
#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets {

namespace {

using namespace palette;
using namespace word_art;

constexpr Rgb wood_brown = rgb(0xd9913f);

void bucket(cairo_t* cr) {
    // Angles grow clockwise here because y points down, so 1.05π to 1.95π passes over the top and
    // the handle peaks at y 110 - 86 = 24.
    cairo_arc(cr, 150, 110, 86, M_PI * 1.05, M_PI * 1.95);
    tube(cr, yellow, 14);
    polygon(cr, {{64, 110}, {236, 110}, {212, 262}, {88, 262}});
    paint(cr, teal);
    ellipse(cr, 150, 110, 86, 22);
    paint(cr, lighten(teal, 0.45));
    ellipse(cr, 150, 112, 70, 14);
    fill(cr, darken(teal, 0.35));
    cairo_move_to(cr, 74, 170);
    cairo_line_to(cr, 226, 170);
    stroke(cr, white, 10);
    star_path(cr, 150, 218, 26, 11, 5);
    paint(cr, yellow, 4);
    shine(cr, 96, 150, 10, 34, 0.1);
}

// The three faces share the corner (150, 144), and neighbouring faces repeat the ends of their
// common edge. Move a corner in every polygon that lists it, or a gap opens.
void cube(cairo_t* cr) {
    polygon(cr, {{150, 40}, {262, 92}, {150, 144}, {38, 92}});
    paint(cr, yellow);
    polygon(cr, {{38, 92}, {150, 144}, {150, 270}, {38, 218}});
    paint(cr, red);
    polygon(cr, {{150, 144}, {262, 92}, {262, 218}, {150, 270}});
    paint(cr, blue);
    // A letter-block's pictures: a star on the front, a heart on the side.
    star_path(cr, 94, 184, 30, 13, 5);
    paint(cr, white, 4);
    // The heart starts and ends at its lower tip; its halves mirror each other about x 206, with
    // control points 46 and 30 to either side.
    cairo_move_to(cr, 206, 230);
    cairo_curve_to(cr, 160, 196, 176, 150, 206, 176);
    cairo_curve_to(cr, 236, 150, 252, 196, 206, 230);
    cairo_close_path(cr);
    paint(cr, pink, 4);
}

void dolphin(cairo_t* cr) {
    const Rgb skin = rgb(0x5ab4f0);
    // The back fin goes before the body, which covers its base; the tail and the flipper come
    // after the belly and lie over it.
    polygon(cr, {{150, 96}, {178, 40}, {196, 104}});
    paint(cr, skin);
    blob(cr, {{40, 170},
              {90, 110},
              {170, 96},
              {246, 130},
              {272, 190},
              {220, 176},
              {150, 196},
              {80, 206}});
    paint(cr, skin);
    blob(cr, {{80, 196}, {150, 186}, {220, 172}, {200, 204}, {120, 216}});
    fill(cr, rgb(0xdff2ff));
    polygon(cr, {{262, 180}, {292, 150}, {288, 222}});
    paint(cr, skin);
    polygon(cr, {{140, 196}, {120, 250}, {176, 204}});
    paint(cr, skin);
    eye(cr, 92, 146, 10, 2);
    smile(cr, 62, 174, 30, 6, 4);
    cheek(cr, 112, 172, 9);
    shine(cr, 160, 118, 30, 8, 0.1);
}

void pyramide(cairo_t* cr) {
    rounded_rect(cr, 142, 30, 16, 230, 8);
    paint(cr, wood_brown);
    const Rgb rings[] = {red, orange, yellow, lime, blue};
    // Rings go from the bottom up: y runs from 242 to 82 and rx from 110 to 42. Each is 48 high
    // but only 40 above the last, so it overlaps the ring below by 8, and drawing order decides
    // which one is in front.
    for (int i = 0; i < 5; ++i) {
        const double y = 242 - i * 40, rx = 110 - i * 17;
        ellipse(cr, 150, y, rx, 24);
        paint(cr, rings[i]);
        shine(cr, 150 - rx * 0.45, y - 8, rx * 0.22, 5, 0);
    }
    circle(cr, 150, 40, 22);
    paint(cr, purple);
    shine(cr, 142, 32, 8, 5);
}

// Built from the funnel down, each part hiding the foot of the one before: the cabin starts at y
// 110, above the funnel's end at 120, and the hull at 164, above the cabin's end at 170.
void ship(cairo_t* cr) {
    rounded_rect(cr, 110, 50, 34, 70, 6);
    paint(cr, red);
    rounded_rect(cr, 110, 50, 34, 16, 6);
    paint(cr, outline_color, 0);
    rounded_rect(cr, 80, 110, 140, 60, 10);
    paint(cr, white);
    for (double x : {108.0, 150.0, 192.0}) {
        circle(cr, x, 140, 11);
        paint(cr, sky, 5);
    }
    cairo_move_to(cr, 24, 164);
    cairo_line_to(cr, 276, 164);
    cairo_curve_to(cr, 262, 214, 236, 246, 204, 246);
    cairo_line_to(cr, 92, 246);
    cairo_curve_to(cr, 60, 246, 36, 214, 24, 164);
    cairo_close_path(cr);
    paint(cr, blue);
    // The stripe's ends sit close to the hull's curved sides at this height, so a stripe at
    // another y needs other x values.
    cairo_move_to(cr, 36, 194);
    cairo_line_to(cr, 264, 194);
    stroke(cr, white, 10);
}

void submarine(cairo_t* cr) {
    rounded_rect(cr, 128, 60, 60, 70, 14);
    paint(cr, orange);
    cairo_move_to(cr, 170, 64);
    cairo_line_to(cr, 170, 34);
    cairo_line_to(cr, 200, 34);
    stroke(cr, outline_color, 9);
    // The hull, drawn next, reaches left to x 150 - 128 = 22 and so covers this tail's inner edge
    // at x 34.
    polygon(cr, {{34, 150}, {12, 116}, {12, 214}, {34, 180}});
    paint(cr, orange);
    ellipse(cr, 150, 170, 128, 66);
    paint(cr, yellow);
    for (double x : {110.0, 160.0, 210.0}) {
        circle(cr, x, 164, 18);
        paint(cr, sky, 6);
        shine(cr, x - 5, 158, 6, 4);
    }
    shine(cr, 120, 126, 40, 9, 0.05);
}

}  // namespace

void draw_bath_toy(Canvas& canvas, std::string_view toy) {
    // These two names are handled before the table is searched, so a table entry for either would
    // not be reached.
    if (toy == "ball" || toy == "duck") {
        draw_word_picture(canvas, toy);
        return;
    }
    // Names must match exactly, including case and the spelling "pyramide". A new toy needs a
    // drawing function and a row here.
    static const std::pair<std::string_view, Draw> toys[] = {
        {"bucket", bucket},     {"cube", cube}, {"dolphin", dolphin},
        {"pyramide", pyramide}, {"ship", ship}, {"submarine", submarine}};
    for (const auto& [name, draw] : toys) {
        if (name != toy) continue;
        draw_kit_picture(canvas, draw);
        return;
    }
    // An unknown name stops with an error when the toy is drawn, instead of leaving an empty
    // picture.
    throw std::runtime_error("no drawing of the toy \"" + std::string(toy) + "\"");
}

}  // namespace lt::assets
