// Dialog art under "UI/dlg/" and the download bar under "UI/progress_bar/".

#include <cmath>

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"

namespace lt::assets {

namespace {

using namespace palette;

// The nine-slice body: every corner lies within the 112-pixel borders and the middle is plain,
// so any stretch keeps the rounded frame.
void dialog_body(Canvas& c) {
    cairo_t* cr = c.cr();
    // A corner ends at m + r = 86 pixels from the edge, and the lower shadow shape's at 20 + 72 =
    // 92, both within the 112-pixel border. Check these sums before raising either value.
    const double w = c.width(), h = c.height(), m = 14, r = 72;
    soft_shadow(
        c,
        [&](cairo_t* s) {
            rounded_rect(s, m, m + 6, w - 2 * m, h - 2 * m - 4, r);
            cairo_fill(s);
        },
        0, 2, 10, 0.35);
    rounded_rect(cr, m, m, w - 2 * m, h - 2 * m, r);
    set_color(cr, rgb(0x6cc3ff));
    cairo_fill(cr);
    // The radius shrinks by the same 12 as the inset, so the corners stay concentric and the blue
    // band keeps an even width all round.
    rounded_rect(cr, m + 12, m + 12, w - 2 * m - 24, h - 2 * m - 24, r - 12);
    set_color(cr, rgb(0xfffdf4));
    cairo_fill(cr);
    // A light edge along the outer rim.
    rounded_rect(cr, m + 3, m + 3, w - 2 * m - 6, h - 2 * m - 6, r - 3);
    // Centred 3 inside the rim, this pen covers 1.5 to 4.5 pixels from the edge, well within the
    // 12-pixel blue band.
    cairo_set_line_width(cr, 3);
    set_color(cr, white, 0.6);
    cairo_stroke(cr);
}

// Only builds the path, leaving the caller to fill or stroke it, so the shadow and the cloud share
// one outline. cairo links the four arcs with straight lines where they do not meet.
void cloud_path(cairo_t* cr, double cx, double cy, double s) {
    // Starting a new sub-path stops cairo from drawing a line from an earlier current point to the
    // first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - 0.55 * s, cy + 0.1 * s, 0.38 * s, M_PI * 0.5, M_PI * 1.5);
    cairo_arc(cr, cx - 0.18 * s, cy - 0.22 * s, 0.42 * s, M_PI * 1.05, M_PI * 1.85);
    cairo_arc(cr, cx + 0.35 * s, cy - 0.08 * s, 0.36 * s, M_PI * 1.3, M_PI * 2.1);
    // The end angle is smaller than the start, so cairo adds a full turn and sweeps round the
    // right side to the bottom. That point is at cy + 0.48 s, level with the first arc's start
    // (0.1 + 0.38), so closing the path gives a flat base.
    cairo_arc(cr, cx + 0.62 * s, cy + 0.2 * s, 0.28 * s, M_PI * 1.6, M_PI * 0.5);
    cairo_close_path(cr);
}

// "No internet": a sleepy cloud beside a crossed-out signal.
void no_internet_picture(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() * 0.42, cy = c.height() * 0.55, s = 120;
    soft_shadow(
        c,
        [&](cairo_t* sh) {
            cloud_path(sh, cx, cy + 6, s);
            cairo_fill(sh);
        },
        0, 2, 8, 0.25);
    cloud_path(cr, cx, cy, s);
    // The cloud reaches from 0.64 s above cy to 0.48 s below it, so this range spans its full
    // height.
    vertical_gradient(cr, cy - s * 0.65, cy + s * 0.5, white, rgb(0xcfe3f7));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    set_color(cr, rgb(0x7aa6d6));
    cairo_stroke(cr);
    // Closed, sleepy eyes and a small mouth.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    set_color(cr, ink);
    for (double ex : {cx - 0.3 * s, cx + 0.25 * s}) {
        // With y pointing down, these angles trace the lower part of a circle, which makes a
        // drooping lid; the mouth uses the upper part. Each lid is stroked on its own, or cairo
        // would join the two with a line.
        cairo_arc(cr, ex, cy - 0.02 * s, 0.1 * s, 0.15 * M_PI, 0.85 * M_PI);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx - 0.02 * s, cy + 0.22 * s, 0.07 * s, M_PI * 1.15, M_PI * 1.85);
    cairo_stroke(cr);
    cairo_arc(cr, cx - 0.46 * s, cy + 0.14 * s, 0.07 * s, 0, 2 * M_PI);
    // The line cairo adds between the two circles encloses no area, so one fill paints both
    // cheeks. A stroke here would show it.
    cairo_arc(cr, cx + 0.42 * s, cy + 0.14 * s, 0.07 * s, 0, 2 * M_PI);
    set_color(cr, pink, 0.6);
    cairo_fill(cr);
    // The signal with a red cross, top right.
    const double wx = c.width() * 0.84, wy = c.height() * 0.42;
    cairo_set_line_width(cr, 9);
    set_color(cr, rgb(0x8a97b0));
    for (double r : {14.0, 30.0, 46.0}) {
        // Negative angles point upward, so the arcs fan out above the dot. Radii 16 apart with a
        // 9-pixel pen leave gaps of 7.
        cairo_arc(cr, wx, wy, r, -M_PI * 0.78, -M_PI * 0.22);
        cairo_stroke(cr);
    }
    cairo_arc(cr, wx, wy, 6, 0, 2 * M_PI);
    cairo_fill(cr);
    // At a width of 300 the badge's right edge is 252 + 26 + 20, plus 2 for half its outline,
    // which is exactly 300. Moving it right or enlarging it would cut it off.
    cairo_arc(cr, wx + 26, wy + 14, 20, 0, 2 * M_PI);
    set_color(cr, red);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, white);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 6);
    // The cross spans 7 pixels each way from the badge's centre and keeps the white set for the
    // rim. Each move_to starts a separate arm, so one stroke draws both.
    cairo_move_to(cr, wx + 19, wy + 7);
    cairo_line_to(cr, wx + 33, wy + 21);
    cairo_move_to(cr, wx + 33, wy + 7);
    cairo_line_to(cr, wx + 19, wy + 21);
    cairo_stroke(cr);
}

// Fixes the two cream colours so that the settings and picture windows differ only in their frame.
void panel(Canvas& c, Rgb frame) {
    rimmed_panel(c, frame, rgb(0xfffdf4), rgb(0xfff4d6));
}

// The left panel of the settings window: a ribbon with a gear on top; the switches and the
// language button stand below it.
void settings_panel(Canvas& c) {
    cairo_t* cr = c.cr();
    panel(c, rgb(0x6cc3ff));
    const double w = c.width();
    rounded_rect(cr, 60, 28, w - 120, 74, 37);
    vertical_gradient(cr, 28, 102, lighten(blue, 0.25), blue);
    cairo_fill(cr);
    // Gear.
    cairo_save(cr);
    // The gear is built around the origin, and y 65 is the middle of the ribbon, which runs from
    // 28 to 102.
    cairo_translate(cr, w / 2, 65);
    cairo_new_sub_path(cr);
    for (int i = 0; i < 32; ++i) {
        const double a = i * 2 * M_PI / 32;
        // Two points out and two points in make one tooth, so 32 points give 8 teeth. The first
        // line_to after a new sub-path acts as a move_to.
        const double r = (i % 4 < 2) ? 30 : 22;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole runs against the direction of the teeth, so cairo's default winding rule leaves it
    // empty. An ordinary arc would fill it in.
    cairo_arc_negative(cr, 0, 0, 10, 2 * M_PI, 0);
    set_color(cr, white);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    // The 4-pixel pen rounds the teeth and adds 2 pixels on each side: the tips reach 32 and the
    // hole shrinks to a radius of 8.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // Soft wells behind the row of switches and the language button.
    rounded_rect(cr, 36, 150, w - 72, 150, 40);
    set_color(cr, rgb(0xf1e3b8), 0.7);
    cairo_fill(cr);
    rounded_rect(cr, 52, 310, w - 104, 110, 40);
    set_color(cr, rgb(0xf1e3b8), 0.7);
    cairo_fill(cr);
}

// The right panel: letter blocks under a smiling sun, for parents and children alike.
void picture_panel(Canvas& c) {
    cairo_t* cr = c.cr();
    panel(c, rgb(0xffb84d));
    const double w = c.width(), h = c.height();
    cairo_save(cr);
    rounded_rect(cr, 20, 20, w - 40, h - 40, 38);
    // The sky and the grass are drawn to the canvas edges, and this clip trims them to the rounded
    // inside of the frame. The restore after the grass lifts it, so the sun and the blocks are not
    // clipped.
    cairo_clip(cr);
    vertical_gradient(cr, 20, h * 0.7, rgb(0xbfe8ff), rgb(0xe9f8ff));
    cairo_paint(cr);
    // Grass.
    cairo_move_to(cr, 0, h * 0.72);
    cairo_curve_to(cr, w * 0.3, h * 0.64, w * 0.7, h * 0.78, w, h * 0.68);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    vertical_gradient(cr, h * 0.64, h, lime, green);
    cairo_fill(cr);
    cairo_restore(cr);
    // Sun.
    const double sx = w * 0.74, sy = h * 0.22;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // Each ray is its own sub-path, so the single stroke after the loop draws all twelve. The
        // round caps start at 44 from the centre, 4 clear of the disc.
        cairo_move_to(cr, sx + 48 * std::cos(a), sy + 48 * std::sin(a));
        cairo_line_to(cr, sx + 64 * std::cos(a), sy + 64 * std::sin(a));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 8);
    set_color(cr, yellow);
    cairo_stroke(cr);
    cairo_arc(cr, sx, sy, 40, 0, 2 * M_PI);
    vertical_gradient(cr, sy - 40, sy + 40, rgb(0xffe98a), yellow);
    cairo_fill(cr);
    set_color(cr, ink);
    cairo_arc(cr, sx - 13, sy - 6, 4.5, 0, 2 * M_PI);
    cairo_arc(cr, sx + 13, sy - 6, 4.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, 4.5);
    cairo_arc(cr, sx, sy + 4, 14, 0.15 * M_PI, 0.85 * M_PI);
    cairo_stroke(cr);
    // Three letter blocks, the top one tilted.
    auto block = [&](double x, double y, double size, double angle, Rgb color, const char* letter) {
        cairo_save(cr);
        // Drawing around the origin makes the tilt turn the block about its own centre.
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        rounded_rect(cr, -size / 2, -size / 2 + 6, size, size, 18);
        set_color(cr, darken(color, 0.3));
        cairo_fill(cr);
        // The face ends at size / 2 - 6 and the dark slab at size / 2 + 6, which leaves a 12-pixel
        // lip as the block's thickness. The face's middle is therefore at -3, where the letter is
        // placed.
        rounded_rect(cr, -size / 2, -size / 2, size, size - 6, 18);
        vertical_gradient(cr, -size / 2, size / 2, lighten(color, 0.3), color);
        cairo_fill(cr);
        StickerStyle st;
        st.top = white;
        st.bottom = rgb(0xf2f7ff);
        st.outline = darken(color, 0.5);
        st.outline_width = 5;
        st.shadow = 0;
        sticker_text(cr, letter, size * 0.62, 0, -3, st);
        cairo_restore(cr);
    };
    block(w * 0.3, h * 0.72, 110, -0.05, red, "A");
    block(w * 0.6, h * 0.74, 110, 0.04, blue, "B");
    // Drawn last because it overlaps the blocks below: before tilting, its slab ends near y 293
    // while the red block begins near 283.
    block(w * 0.44, h * 0.5, 104, -0.12, green, "C");
}

// The radius is half of the remaining height, which gives fully round ends: at 600 x 60 an inset
// of 8 leaves a height of 44 and a radius of 22.
void progress_shape(cairo_t* cr, double w, double h, double inset) {
    rounded_rect(cr, inset, inset, w - 2 * inset, h - 2 * inset, (h - 2 * inset) / 2);
}

void bar_base(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    progress_shape(cr, w, h, 2);
    set_color(cr, white);
    cairo_fill(cr);
    // bar_full uses the same inset of 8, so the filled bar lies exactly over this trough when the
    // two pictures are placed on each other.
    progress_shape(cr, w, h, 8);
    vertical_gradient(cr, 8, h - 8, rgb(0x9fb3cf), rgb(0xc9d6e8));
    cairo_fill(cr);
}

void bar_full(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_save(cr);
    progress_shape(cr, w, h, 8);
    // Preserving the path lets the fill below reuse the outline, while the clip goes on trimming
    // the stripes and the gloss.
    cairo_clip_preserve(cr);
    vertical_gradient(cr, 8, h - 8, rgb(0x9be15d), rgb(0x2fb14a));
    cairo_fill(cr);
    // Diagonal light stripes and a gloss.
    for (double x = -h; x < w + h; x += 36) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + 18, h);
        cairo_line_to(cr, x + 18 + h, 0);
        cairo_line_to(cr, x + h, 0);
        cairo_close_path(cr);
    }
    set_color(cr, white, 0.18);
    cairo_fill(cr);
    rounded_rect(cr, 20, 11, w - 40, (h - 16) * 0.35, (h - 16) * 0.17);
    set_color(cr, white, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// The two bar pictures must keep one size to line up. The dialog body's 640 x 420 leaves a plain
// middle of 416 x 196 between its 112-pixel borders.
void add_dialogs(AssetPlan& plan) {
    add_picture(plan, "UI/dlg/dialog_body_1.png", 640, 420, dialog_body);
    add_picture(plan, "UI/dlg/spr_dlg5_6.png", 300, 190, no_internet_picture);
    add_picture(plan, "UI/dlg/window_0.png", 430, 470, settings_panel);
    add_picture(plan, "UI/dlg/window_1.png", 430, 470, picture_panel);
    add_picture(plan, "UI/progress_bar/bar_base.png", 600, 60, bar_base);
    add_picture(plan, "UI/progress_bar/bar_full.png", 600, 60, bar_full);
}

}  // namespace lt::assets
