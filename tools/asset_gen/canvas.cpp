#include "tools/asset_gen/canvas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lt::assets {

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

const std::vector<Rgb>& palette::letter_colors() {
    static const std::vector<Rgb> colors = {red, orange, yellow, green, teal, blue, purple, pink};
    return colors;
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a canvas of " + std::to_string(width) + "x" +
                                 std::to_string(height));
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::vector<std::uint8_t> Canvas::rgba() const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t p = row[x];  // premultiplied, native endian
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (a != 0 && a != 255) {
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            std::uint8_t* o = &out[(static_cast<std::size_t>(y) * width_ + x) * 4];
            o[0] = a ? r : 0;
            o[1] = a ? g : 0;
            o[2] = a ? b : 0;
            o[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

void Canvas::write_png(const std::filesystem::path& file) const {
    write_rgba_png(file, width_, height_, rgba());
}

void write_rgba_png(const std::filesystem::path& file, int width, int height,
                    const std::vector<std::uint8_t>& rgba) {
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("cannot write " + file.string());
}

void set_color(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
               double turn_degrees) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = (turn_degrees + i * 180.0 / points) * M_PI / 180.0;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void vertical_gradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

namespace {

// One box pass along rows (horizontal) or columns over premultiplied ARGB32.
void box_pass(std::uint32_t* px, int w, int h, int stride_px, int radius, bool horizontal) {
    const int n = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    std::vector<std::uint32_t> line(n);
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> std::uint32_t& {
            return horizontal ? px[l * stride_px + i] : px[i * stride_px + l];
        };
        for (int i = 0; i < n; ++i) line[i] = at(i);
        unsigned sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            const std::uint32_t p = (i >= 0 && i < n) ? line[i] : 0;
            for (int c = 0; c < 4; ++c) sum[c] += sign * ((p >> (c * 8)) & 0xff);
        };
        for (int i = -radius; i <= radius; ++i) add(i, 1);
        for (int i = 0; i < n; ++i) {
            std::uint32_t out = 0;
            for (int c = 0; c < 4; ++c) out |= ((sum[c] + window / 2) / window) << (c * 8);
            at(i) = out;
            add(i + radius + 1, 1);
            add(i - radius, -1);
        }
    }
}

}  // namespace

void blur_surface(cairo_surface_t* surface, int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface);
    auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride_px = cairo_image_surface_get_stride(surface) / 4;
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        box_pass(px, w, h, stride_px, r, true);
        box_pass(px, w, h, stride_px, r, false);
    }
    cairo_surface_mark_dirty(surface);
}

void soft_shadow(const Canvas& canvas, const std::function<void(cairo_t*)>& shape, double dx,
                 double dy, int radius, double alpha, Rgb color) {
    Canvas shadow(canvas.width(), canvas.height());
    cairo_t* s = shadow.cr();
    cairo_translate(s, dx, dy);
    set_color(s, color, 1);
    shape(s);
    blur_surface(shadow.surface(), radius);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, shadow.surface(), 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void rimmed_panel(const Canvas& canvas, Rgb rim, Rgb top, Rgb bottom) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height(), m = 10, r = 48;
    soft_shadow(
        canvas,
        [&](cairo_t* s) {
            rounded_rect(s, m, m + 6, w - 2 * m, h - 2 * m - 6, r);
            cairo_fill(s);
        },
        0, 2, 8, 0.3);
    rounded_rect(cr, m, m, w - 2 * m, h - 2 * m, r);
    set_color(cr, rim);
    cairo_fill(cr);
    rounded_rect(cr, m + 10, m + 10, w - 2 * m - 20, h - 2 * m - 20, r - 10);
    vertical_gradient(cr, m, h - m, top, bottom);
    cairo_fill(cr);
}

void candy_rect(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base,
                double lip) {
    // Lip: the darker base the face sits on.
    rounded_rect(cr, x, y + lip, w, h - lip, r);
    set_color(cr, darken(base, 0.32));
    cairo_fill(cr);
    // Face.
    rounded_rect(cr, x, y, w, h - lip, r);
    vertical_gradient(cr, y, y + h - lip, lighten(base, 0.25), base);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    set_color(cr, lighten(base, 0.55), 0.7);
    cairo_save(cr);
    cairo_clip(cr);
    rounded_rect(cr, x + 1.5, y + 1.5, w - 3, h - lip - 3, r - 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Gloss on the upper part.
    const double gx = x + r * 0.45, gy = y + 5, gw = w - r * 0.9, gh = (h - lip) * 0.42;
    rounded_rect(cr, gx, gy, gw, gh, std::min(r * 0.8, gh / 2));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, gy, 0, gy + gh);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.05);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
}

void candy_circle(cairo_t* cr, double cx, double cy, double radius, Rgb base, double lip) {
    cairo_arc(cr, cx, cy + lip / 2, radius - lip / 2, 0, 2 * M_PI);
    set_color(cr, darken(base, 0.32));
    cairo_fill(cr);
    const double fr = radius - lip / 2;
    const double fy = cy - lip / 2;
    cairo_arc(cr, cx, fy, fr, 0, 2 * M_PI);
    vertical_gradient(cr, fy - fr, fy + fr, lighten(base, 0.25), base);
    cairo_fill(cr);
    cairo_arc(cr, cx, fy, fr - 1.5, 0, 2 * M_PI);
    cairo_set_line_width(cr, 3);
    set_color(cr, lighten(base, 0.55), 0.7);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, fy - fr * 0.42);
    cairo_scale(cr, fr * 0.72, fr * 0.42);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, fy - fr * 0.84, 0, fy);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.02);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
}

InkBox text_path(cairo_t* cr, const std::string& text, double size, double cx, double cy,
                 const char* family) {
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    const double x = cx - e.width / 2 - e.x_bearing;
    const double y = cy - e.height / 2 - e.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    return {cx - e.width / 2, cy - e.height / 2, e.width, e.height};
}

double fit_text_size(const std::string& text, double w, double h, const char* family) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    if (e.width <= 0 || e.height <= 0) return 10;
    return 100 * std::min(w / e.width, h / e.height);
}

void sticker_text(cairo_t* cr, const std::string& text, double size, double cx, double cy,
                  const StickerStyle& style, const char* family) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double ow = style.outline_width;
    if (style.shadow > 0) {
        cairo_new_path(cr);
        text_path(cr, text, size, cx, cy + ow * 0.55 + size * 0.02, family);
        cairo_set_line_width(cr, 2 * ow);
        set_color(cr, style.outline, style.shadow);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    const InkBox box = text_path(cr, text, size, cx, cy, family);
    cairo_set_line_width(cr, 2 * ow);
    set_color(cr, style.outline);
    cairo_stroke_preserve(cr);
    if (style.rim_width > 0) {
        cairo_set_line_width(cr, 2 * style.rim_width);
        set_color(cr, style.rim);
        cairo_stroke_preserve(cr);
    }
    vertical_gradient(cr, box.y, box.y + box.h, style.top, style.bottom);
    cairo_fill_preserve(cr);
    if (style.gloss > 0) {
        cairo_save(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, box.x - ow, box.y - ow, box.w + 2 * ow, box.h * 0.45 + ow);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h * 0.45);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, style.gloss);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, style.gloss * 0.3);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace lt::assets

namespace lt::assets {

void white_icon(const Canvas& canvas, const std::function<void(cairo_t*)>& paint, double shadow) {
    cairo_t* cr = canvas.cr();
    if (shadow > 0) soft_shadow(canvas, paint, 0, 3, 5, shadow);
    cairo_save(cr);
    cairo_push_group(cr);
    set_color(cr, palette::white);
    paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    vertical_gradient(cr, 0, canvas.height(), {1, 1, 1}, rgb(0xd9e6f7));
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace lt::assets
