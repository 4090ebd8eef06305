// The letter map's tiles: "UI/map/letters/blank/<letter>_blank.png" for a letter still to play
// and "UI/map/letters/cleared/<letter>.png" for a finished one.

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr int tile_w = 136, tile_h = 104;

std::string pair_text(int index) {
    return std::string(1, static_cast<char>('A' + index)) + static_cast<char>('a' + index);
}

void blank_tile(Canvas& c, int index) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    soft_shadow(
        c,
        [&](cairo_t* s) {
            rounded_rect(s, 5, 8, w - 10, h - 12, 26);
            cairo_fill(s);
        },
        0, 2, 4, 0.25);
    rounded_rect(cr, 5, 5, w - 10, h - 10, 26);
    vertical_gradient(cr, 5, h - 5, white, rgb(0xeef4fb));
    cairo_fill(cr);
    rounded_rect(cr, 11, 11, w - 22, h - 22, 20);
    const double dash[] = {9, 7};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 3);
    set_color(cr, lighten(letter_color(index), 0.3));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    StickerStyle st = letter_style(letter_color(index), 60);
    st.gloss = 0.2;
    sticker_text(cr, pair_text(index), 58, w / 2, h / 2 - 2, st);
}

void cleared_tile(Canvas& c, int index) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgb base = letter_color(index);
    soft_shadow(
        c,
        [&](cairo_t* s) {
            rounded_rect(s, 5, 8, w - 10, h - 12, 26);
            cairo_fill(s);
        },
        0, 2, 4, 0.3);
    candy_rect(cr, 5, 5, w - 10, h - 10, 26, base, 7);
    StickerStyle st;
    st.top = white;
    st.bottom = rgb(0xf3f7ff);
    st.outline = ink;
    st.outline_width = 4.5;
    st.shadow = 0.3;
    st.gloss = 0;
    sticker_text(cr, pair_text(index), 58, w / 2 - 4, h / 2 - 1, st);
    // A gold star: this letter is done.
    star_path(cr, w - 24, 24, 19, 8.5, 5);
    vertical_gradient(cr, 5, 43, rgb(0xfff09a), rgb(0xffc21a));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, ink);
    cairo_stroke(cr);
}

}  // namespace

void add_letter_map(AssetPlan& plan) {
    for (int i = 0; i < 26; ++i) {
        const std::string letter(1, static_cast<char>('a' + i));
        add_picture(plan, "UI/map/letters/blank/" + letter + "_blank.png", tile_w, tile_h,
                    [i](Canvas& c) { blank_tile(c, i); });
        add_picture(plan, "UI/map/letters/cleared/" + letter + ".png", tile_w, tile_h,
                    [i](Canvas& c) { cleared_tile(c, i); });
    }
}

}  // namespace lt::assets
