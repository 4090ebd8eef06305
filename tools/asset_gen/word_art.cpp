#include "tools/asset_gen/word_art.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets {

namespace word_art {

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void polygon(cairo_t* cr, const Points& points) {
    cairo_new_sub_path(cr);
    for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

void blob(cairo_t* cr, const Points& p) {
    const std::size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].first, p[0].second);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p0 = p[(i + n - 1) % n];
        const auto& p1 = p[i];
        const auto& p2 = p[(i + 1) % n];
        const auto& p3 = p[(i + 2) % n];
        cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6,
                       p1.second + (p2.second - p0.second) / 6,
                       p2.first - (p3.first - p1.first) / 6,
                       p2.second - (p3.second - p1.second) / 6, p2.first, p2.second);
    }
    cairo_close_path(cr);
}

void outline(cairo_t* cr, double width) {
    if (width <= 0) return;
    set_color(cr, outline_color);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
}

void paint(cairo_t* cr, Rgb c, double outline_width) {
    double x1, y1, x2, y2;
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    vertical_gradient(cr, y1, y2, lighten(c, 0.3), c);
    cairo_fill_preserve(cr);
    outline(cr, outline_width);
    cairo_new_path(cr);
}

void paint_flat(cairo_t* cr, Rgb c, double outline_width) {
    set_color(cr, c);
    cairo_fill_preserve(cr);
    outline(cr, outline_width);
    cairo_new_path(cr);
}

void fill(cairo_t* cr, Rgb c, double alpha) {
    set_color(cr, c, alpha);
    cairo_fill(cr);
}

void stroke(cairo_t* cr, Rgb c, double width) {
    set_color(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void tube(cairo_t* cr, Rgb c, double width, double outline_width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, outline_color);
    cairo_set_line_width(cr, width + 2 * outline_width * 0.75);
    cairo_stroke_preserve(cr);
    set_color(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha) {
    ellipse(cr, cx, cy, rx, ry, angle);
    fill(cr, palette::white, alpha);
}

void eye(cairo_t* cr, double cx, double cy, double r, double dx, double dy) {
    ellipse(cr, cx + dx, cy + dy, r, r * 1.12);
    fill(cr, outline_color);
    circle(cr, cx + dx - r * 0.32, cy + dy - r * 0.38, r * 0.36);
    fill(cr, palette::white);
}

void smile(cairo_t* cr, double cx, double cy, double w, double depth, double width) {
    cairo_move_to(cr, cx - w / 2, cy);
    cairo_curve_to(cr, cx - w / 4, cy + depth * 1.33, cx + w / 4, cy + depth * 1.33, cx + w / 2,
                   cy);
    stroke(cr, outline_color, width);
}

void cheek(cairo_t* cr, double cx, double cy, double r) {
    ellipse(cr, cx, cy, r, r * 0.7);
    fill(cr, palette::pink, 0.45);
}

}  // namespace word_art

namespace {

const word_art::Drawing* find_drawing(std::string_view word) {
    using namespace word_art;
    for (const auto* group :
         {&food_drawings(), &animal_drawings(), &creature_drawings(), &household_drawings(),
          &object_drawings(), &toy_drawings(), &nature_drawings()})
        for (const Drawing& d : *group)
            if (word == d.word) return &d;
    return nullptr;
}

}  // namespace

bool has_word_picture(std::string_view word) {
    return find_drawing(word) != nullptr;
}

void draw_word_picture(Canvas& canvas, std::string_view word) {
    const word_art::Drawing* d = find_drawing(word);
    if (!d) throw std::runtime_error("no drawing of the word \"" + std::string(word) + "\"");
    draw_kit_picture(canvas, d->draw);
}

void draw_kit_picture(Canvas& canvas, word_art::Draw draw) {
    cairo_t* cr = canvas.cr();
    // A margin keeps the shadow inside the square.
    const double s = 0.92 * std::min(canvas.width(), canvas.height()) / double(word_picture_size);
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_translate(cr, (canvas.width() - word_picture_size * s) / 2,
                    (canvas.height() - word_picture_size * s) / 2);
    cairo_scale(cr, s, s);
    draw(cr);
    cairo_restore(cr);
    cairo_pattern_t* art = cairo_pop_group(cr);

    // A soft shadow below the whole drawing, then the drawing.
    Canvas shadow(canvas.width(), canvas.height());
    cairo_t* sc = shadow.cr();
    cairo_translate(sc, 0, 6 * s);
    set_color(sc, palette::ink);
    cairo_mask(sc, art);
    blur_surface(shadow.surface(), static_cast<int>(10 * s));
    cairo_set_source_surface(cr, shadow.surface(), 0, 0);
    cairo_paint_with_alpha(cr, 0.3);
    cairo_set_source(cr, art);
    cairo_paint(cr);
    cairo_pattern_destroy(art);
}

}  // namespace lt::assets
