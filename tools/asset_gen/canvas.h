#pragma once
// Drawing helpers over cairo for the generated pictures: a canvas that writes straight-alpha PNG,
// colours, rounded shapes, soft shadows, glossy "candy" buttons and outlined, rounded letters.

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lt::assets {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb rgb(std::uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
inline Rgb lighten(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
inline Rgb darken(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}

// The game's bright palette.
namespace palette {
inline constexpr Rgb white = rgb(0xffffff);
inline constexpr Rgb ink = rgb(0x23305e);  // deep blue for outlines and shadows
inline constexpr Rgb blue = rgb(0x319bfa);
inline constexpr Rgb sky = rgb(0x8fd6ff);
inline constexpr Rgb orange = rgb(0xff9a1f);
inline constexpr Rgb red = rgb(0xff5a5f);
inline constexpr Rgb pink = rgb(0xff6fb5);
inline constexpr Rgb purple = rgb(0x9b6bff);
inline constexpr Rgb green = rgb(0x43c85a);
inline constexpr Rgb lime = rgb(0x9be15d);
inline constexpr Rgb yellow = rgb(0xffd23f);
inline constexpr Rgb teal = rgb(0x2ec4b6);
inline constexpr Rgb grey = rgb(0x9aa5b8);
// Letter colours, in turn.
const std::vector<Rgb>& letter_colors();
}  // namespace palette

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Straight-alpha RGBA, rows top to bottom.
    std::vector<std::uint8_t> rgba() const;
    // Throws std::runtime_error when the file cannot be written.
    void write_png(const std::filesystem::path& file) const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void write_rgba_png(const std::filesystem::path& file, int width, int height,
                    const std::vector<std::uint8_t>& rgba);

void set_color(cairo_t* cr, Rgb c, double alpha = 1);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
               double turn_degrees = -90);
// A vertical gradient from `top` to `bottom` over y0..y1, set as the source.
void vertical_gradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1);

// Blurs a whole ARGB32 surface (three box passes, about a Gaussian of the radius).
void blur_surface(cairo_surface_t* surface, int radius);
// Paints `shape` (which fills or strokes with the current source) in `color`, blurred by
// `radius` and offset by (dx, dy): a shadow under what is drawn next.
void soft_shadow(const Canvas& canvas, const std::function<void(cairo_t*)>& shape, double dx,
                 double dy, int radius, double alpha, Rgb color = palette::ink);

// An icon glyph in white (a faint cool shade toward the bottom) over a soft shadow; `paint`
// fills or strokes its shapes with the current source. White icons take the buttons' tints.
void white_icon(const Canvas& canvas, const std::function<void(cairo_t*)>& paint,
                double shadow = 0.35);

// A rounded panel filling the canvas but for a 10-pixel margin, over a soft shadow: a 10-pixel
// rim of `rim` round a face shaded from `top` to `bottom`.
void rimmed_panel(const Canvas& canvas, Rgb rim, Rgb top, Rgb bottom);

// A glossy button body: a darker lip below, a gradient face, a highlight on the upper half.
void candy_rect(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base,
                double lip = 8);
void candy_circle(cairo_t* cr, double cx, double cy, double radius, Rgb base, double lip = 8);

// Text: the font of the game's art. Letters are drawn as paths, centred on their ink box.
inline constexpr const char* art_font = "Roboto Black";
struct InkBox {
    double x = 0, y = 0, w = 0, h = 0;
};
// Adds the text's outline to the path, its ink box centred on (cx, cy). Returns the ink box.
InkBox text_path(cairo_t* cr, const std::string& text, double size, double cx, double cy,
                 const char* family = art_font);
// The size at which the text's ink fits inside w x h.
double fit_text_size(const std::string& text, double w, double h, const char* family = art_font);

struct StickerStyle {
    Rgb top = palette::yellow, bottom = palette::orange;  // fill gradient
    Rgb outline = palette::ink;
    double outline_width = 6;  // drawn outside the letters
    Rgb rim = palette::white;  // a thin light rim between fill and outline; alpha 0 = none
    double rim_width = 0;
    double shadow = 0.25;  // opacity of the drop shadow below; 0 = none
    double gloss = 0.28;   // opacity of the highlight on the upper half
};
// Outlined, rounded letters: the outline is stroked with round joins, so corners come out soft.
void sticker_text(cairo_t* cr, const std::string& text, double size, double cx, double cy,
                  const StickerStyle& style, const char* family = art_font);

}  // namespace lt::assets
