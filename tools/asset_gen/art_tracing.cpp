// The tracing game's letters: each letter whole as a soft, pale shape, and each of its strokes as a
// white part picture that the game tints with the letter's colour. Both follow the strokes of the
// stroke tables along the game's own smooth curve, so the parts assemble into the letter and cover
// every point the character walks.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "letter_games/tracing/stroke_samples.h"
#include "tools/asset_gen/families.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/tracing_art.h"

namespace lt::assets {

namespace {

using namespace palette;

// The whole letter: its picture is drawn centred at (512, 288), where the letter stands.
constexpr int letter_w = 600, letter_h = 560;
constexpr double letter_body = 100, letter_rim = 7;
// A stroke part: a ribbon a bit narrower than the letter's body, so a pale rim stays around it.
constexpr double part_width = 84, part_edge = 5, part_margin = 4;
// Every sample must lie this far inside its part's pixels, for the game's precise hit test.
constexpr double part_cover_radius = 32;
constexpr int touch_area_size = 150;

// The letter's strokes, placed as the game places them, in a canvas of w x h centred on (512, 288).
void letter_path(cairo_t* cr, const LetterStrokes& row, double w, double h) {
    cairo_new_path(cr);
    for (std::size_t i = 0; i < row.strokes.size(); ++i) {
        const PartPlacement& part = row.parts[i];
        stroke_curve_path(cr, row.strokes[i], part.x - 2 * part_space_x + w / 2,
                          part.y - 2 * part_space_y + h / 2);
    }
}

void draw_letter(Canvas& c, const LetterStrokes& row) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgb color = tracing_letter_rgb(row.color);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto shape = [&](cairo_t* s, double width) {
        cairo_set_line_cap(s, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(s, CAIRO_LINE_JOIN_ROUND);
        letter_path(s, row, w, h);
        cairo_set_line_width(s, width);
        cairo_stroke(s);
    };
    soft_shadow(
        c, [&](cairo_t* s) { shape(s, letter_body + 2 * letter_rim); }, 0, 7, 9, 0.22);
    set_color(cr, white);
    shape(cr, letter_body + 2 * letter_rim);
    vertical_gradient(cr, h / 2 - 200, h / 2 + 200, lighten(color, 0.82), lighten(color, 0.64));
    shape(cr, letter_body);
}

struct PartBox {
    int w = 0, h = 0;
};
// The smallest even-sized picture centred on part space's centre that holds the ribbon.
PartBox part_box(const StrokePoints& points) {
    double hx = 0, hy = 0;
    for (const auto& p : points) {
        hx = std::max(hx, std::abs(p.x - part_space_x));
        hy = std::max(hy, std::abs(p.y - part_space_y));
    }
    const double pad = part_width / 2 + part_margin;
    return {2 * static_cast<int>(std::ceil(hx + pad)), 2 * static_cast<int>(std::ceil(hy + pad))};
}

void draw_part(Canvas& c, const StrokePoints& points) {
    cairo_t* cr = c.cr();
    const double dx = c.width() / 2.0 - part_space_x, dy = c.height() / 2.0 - part_space_y;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // White takes the letter's colour; the grey edge comes out as a deeper shade of it.
    cairo_new_path(cr);
    stroke_curve_path(cr, points, dx, dy);
    cairo_set_line_width(cr, part_width);
    set_color(cr, rgb(0xc4c4c4));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, part_width - 2 * part_edge);
    set_color(cr, white);
    cairo_stroke(cr);
}

// The game walks the samples and tests the finger against the part's pixels: each sample must sit
// well inside the ribbon.
void check_part_covers_samples(const Canvas& c, const LetterStrokes& row, std::size_t stroke) {
    const auto px = c.rgba();
    const PartPlacement& part = row.parts[stroke];
    const double dx = c.width() / 2.0 - part.x, dy = c.height() / 2.0 - part.y;
    auto alpha = [&](double x, double y) {
        const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        if (ix < 0 || iy < 0 || ix >= c.width() || iy >= c.height()) return 0;
        return static_cast<int>(px[(static_cast<std::size_t>(iy) * c.width() + ix) * 4 + 3]);
    };
    for (const StrokePoint& s : stroke_samples(row.strokes[stroke], part))
        for (int k = 0; k <= 8; ++k) {
            const double a = k * M_PI / 4, r = k == 8 ? 0 : part_cover_radius;
            const double x = s.x + dx + r * std::cos(a), y = s.y + dy + r * std::sin(a);
            if (alpha(x, y) < 255)
                throw std::runtime_error(std::string(row.letter) + "_" + std::to_string(stroke) +
                                         ": the part leaves its sample at (" + std::to_string(s.x) +
                                         ", " + std::to_string(s.y) + ") uncovered");
        }
}

}  // namespace

void stroke_curve_path(cairo_t* cr, const StrokePoints& points, double dx, double dy) {
    const Path curve = stroke_curve(points, 100, dx, dy);
    const double length = curve.length();
    const int steps = std::max(1, static_cast<int>(std::ceil(length / 1.5)));
    cairo_new_sub_path(cr);
    for (int i = 0; i <= steps; ++i) {
        const PathPoint p = curve.point_at(static_cast<double>(i) / steps);
        cairo_line_to(cr, p.x, p.y);
    }
}

void add_tracing_letters(AssetPlan& plan) {
    for (const LetterStrokes& row : letter_strokes_table()) {
        const std::string letter(row.letter);
        add_picture(plan, "games/tracing/letters/" + letter + ".png", letter_w, letter_h,
                    [&row](Canvas& c) { draw_letter(c, row); });
        for (std::size_t i = 0; i < row.strokes.size(); ++i) {
            const PartBox box = part_box(row.strokes[i]);
            add_picture(plan,
                        "games/tracing/letters_parts/" + letter + "_" + std::to_string(i) + ".png",
                        box.w, box.h, [&row, i](Canvas& c) {
                            draw_part(c, row.strokes[i]);
                            check_part_covers_samples(c, row, i);
                        });
        }
    }
}

// The character's touch area: a disc a little larger than the character at half size, so a small
// finger finds it easily. The game never shows it.
void add_tracing_touch_area(AssetPlan& plan) {
    add_picture(plan, "games/tracing/touch_area.png", touch_area_size, touch_area_size,
                [](Canvas& c) {
                    cairo_t* cr = c.cr();
                    cairo_arc(cr, touch_area_size / 2.0, touch_area_size / 2.0,
                              touch_area_size / 2.0, 0, 2 * M_PI);
                    set_color(cr, white);
                    cairo_fill(cr);
                });
}

void add_tracing_art(AssetPlan& plan) {
    add_tracing_letters(plan);
    add_tracing_touch_area(plan);
    add_tracing_sounds(plan);
    add_tracing_backgrounds(plan);
    add_tracing_props(plan);
}

}  // namespace lt::assets
