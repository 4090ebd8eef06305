#include "tools/asset_gen/letter_art.h"

#include <cmath>

namespace lt::assets {

Rgb letter_color(int alphabet_index) {
    const auto& colors = palette::letter_colors();
    return colors[static_cast<std::size_t>(alphabet_index) % colors.size()];
}

InkBox measure_text(const std::string& text, double size, const char* family) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return {e.x_bearing, e.y_bearing, e.width, e.height};
}

StickerStyle letter_style(Rgb color, double size) {
    StickerStyle st;
    st.top = lighten(color, 0.35);
    st.bottom = color;
    st.outline = palette::ink;
    st.outline_width = std::max(3.0, size * 0.07);
    st.rim = palette::white;
    st.rim_width = std::max(1.5, size * 0.035);
    st.shadow = 0.22;
    st.gloss = 0.3;
    return st;
}

void draw_letter_sticker(cairo_t* cr, const std::string& text, double size, double cx, double cy,
                         Rgb color) {
    sticker_text(cr, text, size, cx, cy, letter_style(color, size));
}

std::string letter_region_name(const std::string& prefix, int alphabet_index) {
    return prefix + std::string(1, static_cast<char>('a' + alphabet_index));
}

RegionSpec letter_region(const std::string& prefix, int alphabet_index, double size) {
    const std::string text(1, static_cast<char>('a' + alphabet_index));
    const InkBox box = measure_text(text, size);
    const StickerStyle st = letter_style(letter_color(alphabet_index), size);
    const double margin = st.outline_width + 4;
    const int w = static_cast<int>(std::ceil(box.w + 2 * margin));
    const int h = static_cast<int>(std::ceil(box.h + 2 * margin + st.outline_width));
    const Rgb color = letter_color(alphabet_index);
    return {letter_region_name(prefix, alphabet_index), w, h,
            [text, size, color, margin, box](Canvas& c) {
                draw_letter_sticker(c.cr(), text, size, c.width() / 2.0, margin + box.h / 2, color);
            }};
}

}  // namespace lt::assets
