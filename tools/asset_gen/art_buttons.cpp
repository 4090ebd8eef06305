// Button frames under "UI/buttons/": glossy candy shapes that icons and labels are drawn on.

#include <cmath>

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/picture.h"

namespace lt::assets {

namespace {

using namespace palette;

// The face and its shadow are both inset by m, so a 108-pixel canvas gives a face from 4 to 104
// and leaves 4 pixels for the shadow to spread.
void square_frame(Canvas& c, Rgb base) {
    cairo_t* cr = c.cr();
    const double m = 4;
    soft_shadow(
        c,
        [&](cairo_t* s) {
            // This shape starts 4 lower than the face but is 4 shorter, so both end at y 104 and
            // only what soft_shadow spreads beyond the face shows.
            rounded_rect(s, m, m + 4, c.width() - 2 * m, c.height() - 2 * m - 4, 28);
            cairo_fill(s);
        },
        0, 2, 4, 0.3);
    candy_rect(cr, m, m, c.width() - 2 * m, c.height() - 2 * m, 28, base, 9);
}

void play_button(Canvas& c) {
    cairo_t* cr = c.cr();
    // The literal radii below suit the 240-pixel canvas: the halo reaches 118 from the centre and
    // the disc 100, leaving an 18-pixel ring of halo. The halo follows the width, the disc does
    // not.
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    // A soft white halo, then the big orange disc.
    cairo_arc(cr, cx, cy, c.width() / 2.0 - 2, 0, 2 * M_PI);
    set_color(cr, white, 0.55);
    cairo_fill(cr);
    soft_shadow(
        c,
        [&](cairo_t* s) {
            cairo_arc(s, cx, cy + 6, 96, 0, 2 * M_PI);
            cairo_fill(s);
        },
        0, 3, 8, 0.35);
    candy_circle(cr, cx, cy, 100, orange, 12);
    // The play triangle with rounded corners.
    auto triangle = [&](cairo_t* s) {
        // The save and restore keep the round join and the wide pen out of later drawing. The path
        // is not part of cairo's saved state; the final fill is what clears it.
        cairo_save(s);
        cairo_set_line_join(s, CAIRO_LINE_JOIN_ROUND);
        // Half of the 22-pixel pen falls outside the path, so the triangle grows by 11 on each
        // side and its corners take that radius.
        cairo_set_line_width(s, 22);
        cairo_move_to(s, cx - 26, cy - 48);
        cairo_line_to(s, cx + 50, cy - 6);
        cairo_line_to(s, cx - 26, cy + 36);
        cairo_close_path(s);
        // The stroke must preserve the path, or the fill after it would have nothing left to paint
        // inside the outline.
        cairo_stroke_preserve(s);
        cairo_fill(s);
        cairo_restore(s);
    };
    white_icon(c, triangle, 0.45);
}

void map_button(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    soft_shadow(
        c,
        [&](cairo_t* s) {
            // The shape ends at h - 4 while the face ends at h - 6, so a 2-pixel lip shows below
            // the button even before any blur.
            rounded_rect(s, 6, 10, w - 12, h - 14, 34);
            cairo_fill(s);
        },
        0, 2, 5, 0.3);
    candy_rect(cr, 6, 6, w - 12, h - 12, 34, purple, 10);
    // A folded map of three panels.
    const double mx = 30, my = 26, mw = w - 60, mh = h - 62;
    const double pw = mw / 3;
    for (int i = 0; i < 3; ++i) {
        const double x0 = mx + i * pw;
        const double skew = (i % 2 == 0) ? 6 : -6;
        cairo_move_to(cr, x0, my + (i % 2 ? 0 : skew));
        cairo_line_to(cr, x0 + pw, my + (i % 2 ? skew : 0));
        // The bottom edge repeats the offsets of the top edge, which keeps each panel a
        // parallelogram of constant height mh.
        cairo_line_to(cr, x0 + pw, my + mh + (i % 2 ? skew : 0));
        cairo_line_to(cr, x0, my + mh + (i % 2 ? 0 : skew));
        cairo_close_path(cr);
        set_color(cr, i == 1 ? rgb(0xf3e2b3) : rgb(0xfdf0c8));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        set_color(cr, rgb(0xc9a35c));
        cairo_stroke(cr);
    }
    // A dotted trail from letter to letter, ending at a star.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    // A dash of almost no length with round caps becomes a dot as wide as the 5-pixel pen, and the
    // dots repeat every 11.1 pixels.
    const double dash[] = {0.1, 11};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, mx + 14, my + mh - 16);
    cairo_curve_to(cr, mx + mw * 0.3, my + 10, mx + mw * 0.55, my + mh, mx + mw - 20, my + 22);
    set_color(cr, red);
    cairo_stroke(cr);
    // Dashing stays set on the context, so without this reset the star's outline below would be
    // dotted too.
    cairo_set_dash(cr, nullptr, 0, 0);
    StickerStyle st;
    st.outline_width = 3;
    st.shadow = 0;
    st.top = lighten(blue, 0.2);
    st.bottom = blue;
    sticker_text(cr, "a", 34, mx + 22, my + mh - 34, st);
    // The same style serves both letters; only the two fill colours change, while the thin outline
    // and the absent shadow carry over.
    st.top = lighten(green, 0.2);
    st.bottom = green;
    sticker_text(cr, "b", 34, mx + mw * 0.45, my + mh * 0.52, st);
    // The star is centred on the trail's end point and drawn after it, so it covers the last dots.
    // Move both together.
    star_path(cr, mx + mw - 20, my + 22, 16, 7, 5);
    set_color(cr, yellow);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    set_color(cr, ink);
    cairo_stroke(cr);
}

void book_button(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    soft_shadow(
        c,
        [&](cairo_t* s) {
            rounded_rect(s, 6, 10, w - 12, h - 14, 30);
            cairo_fill(s);
        },
        0, 2, 5, 0.3);
    candy_rect(cr, 6, 6, w - 12, h - 12, 30, teal, 9);
    // An open book: two pages and a cover behind them.
    const double cx = w / 2, top = h * 0.27, bottom = h * 0.72;
    // The outline starts at the top of the spine, goes round the left page, meets the spine again
    // at bottom + 6 and returns along the right page with mirrored offsets.
    cairo_move_to(cr, cx, top + 8);
    cairo_curve_to(cr, cx - 22, top - 4, cx - 44, top - 2, cx - 52, top + 4);
    cairo_line_to(cr, cx - 52, bottom);
    cairo_curve_to(cr, cx - 40, bottom - 8, cx - 18, bottom - 6, cx, bottom + 6);
    cairo_curve_to(cr, cx + 18, bottom - 6, cx + 40, bottom - 8, cx + 52, bottom);
    cairo_line_to(cr, cx + 52, top + 4);
    cairo_curve_to(cr, cx + 44, top - 2, cx + 22, top - 4, cx, top + 8);
    cairo_close_path(cr);
    set_color(cr, white);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, ink);
    cairo_stroke(cr);
    // The spine joins the two points where the pages meet. It reuses the pen width and ink of the
    // outline, since a stroke clears the path but not those settings.
    cairo_move_to(cr, cx, top + 8);
    cairo_line_to(cr, cx, bottom + 6);
    cairo_stroke(cr);
    // Each page is 52 wide, so an offset of 26 centres the star on the left page and the letter on
    // the right one.
    star_path(cr, cx - 26, (top + bottom) / 2, 13, 6, 5);
    set_color(cr, yellow);
    cairo_fill(cr);
    StickerStyle st;
    st.outline_width = 2.5;
    st.shadow = 0;
    st.top = lighten(red, 0.2);
    st.bottom = red;
    sticker_text(cr, "A", 30, cx + 26, (top + bottom) / 2, st);
}

}  // namespace

// The first two entries wrap square_frame to give it a colour. The text and captcha frames use
// literal sizes, so a new canvas size needs new numbers in both the shadow and the face: 282 is
// 290 less two margins of 4.
void add_buttons(AssetPlan& plan) {
    add_picture(plan, "UI/buttons/btn_rect.png", 108, 108,
                [](Canvas& c) { square_frame(c, blue); });
    add_picture(plan, "UI/buttons/btn_rect_orange.png", 108, 108,
                [](Canvas& c) { square_frame(c, orange); });
    add_picture(plan, "UI/buttons/btn_text_1.png", 290, 104, [](Canvas& c) {
        soft_shadow(
            c,
            [&](cairo_t* s) {
                rounded_rect(s, 4, 8, 282, 92, 40);
                cairo_fill(s);
            },
            0, 2, 4, 0.3);
        candy_rect(c.cr(), 4, 4, 282, 96, 40, green, 9);
    });
    add_picture(plan, "UI/buttons/btn_captcha.png", 84, 84, [](Canvas& c) {
        soft_shadow(
            c,
            [&](cairo_t* s) {
                rounded_rect(s, 4, 8, 76, 72, 22);
                cairo_fill(s);
            },
            0, 2, 4, 0.3);
        candy_rect(c.cr(), 4, 4, 76, 76, 22, blue, 7);
    });
    add_picture(plan, "UI/buttons/btn_play.png", 240, 240, play_button);
    add_picture(plan, "UI/buttons/btn_map.png", 200, 176, map_button);
    add_picture(plan, "UI/buttons/btn_book.png", 150, 150, book_button);
}

}  // namespace lt::assets
