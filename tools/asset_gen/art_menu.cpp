// The main menu: its background (behind every room) and the icons of the game row.

#include <cmath>

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/scenery.h"

namespace lt::assets {

namespace {

using namespace palette;

// 1440 x 800: the widest and tallest visible areas at scale 1. The stage (1024 x 575) is its
// middle; the menu's game row stands on the grass.
void main_menu_background(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    vertical_gradient(cr, 0, h * 0.7, rgb(0x6fc8ff), rgb(0xd6f2ff));
    cairo_paint(cr);
    // Sun glow, top left.
    cairo_pattern_t* glow = cairo_pattern_create_radial(230, 120, 10, 230, 120, 260);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.98, 0.8, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.98, 0.8, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, 230, 120, 62, 0, 2 * M_PI);
    vertical_gradient(cr, 60, 180, rgb(0xfff1a6), yellow);
    cairo_fill(cr);
    cloud(cr, 470, 150, 80, 0.95);
    cloud(cr, 1010, 110, 95, 0.9);
    cloud(cr, 1290, 250, 70, 0.85);
    cloud(cr, 120, 330, 60, 0.8);
    cloud(cr, 760, 300, 50, 0.6);
    hill(cr, w, h, 560, 30, 0.4, rgb(0xb9ec9c), rgb(0x8fd877));
    hill(cr, w, h, 610, 26, 2.1, rgb(0x83d86a), rgb(0x54bf4f));
    // The trail: a sandy path winding over the near hill, with stepping dots.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -20, 720);
    cairo_curve_to(cr, 300, 640, 520, 780, 760, 690);
    cairo_curve_to(cr, 980, 610, 1180, 740, 1460, 650);
    cairo_set_line_width(cr, 44);
    set_color(cr, rgb(0xf7dfa0));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    const double dash[] = {0.1, 34};
    cairo_set_dash(cr, dash, 2, 0);
    set_color(cr, rgb(0xe8b964));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Flowers along the grass.
    for (int i = 0; i < 26; ++i) {
        const double x = 30 + i * 55.0 + 17 * std::sin(i * 2.3);
        const double y = 640 + 120 * std::fmod(i * 0.618, 1.0);
        const Rgb petal = letter_color(i);
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * M_PI / 5;
            cairo_arc(cr, x + 7 * std::cos(a), y + 7 * std::sin(a), 5.5, 0, 2 * M_PI);
            set_color(cr, petal, 0.9);
            cairo_fill(cr);
        }
        cairo_arc(cr, x, y, 4.5, 0, 2 * M_PI);
        set_color(cr, white);
        cairo_fill(cr);
    }
    // Letter balloons drifting at the edges, clear of the buttons.
    auto balloon = [&](double x, double y, int letter) {
        const Rgb col = letter_color(letter);
        cairo_move_to(cr, x, y + 52);
        cairo_curve_to(cr, x - 10, y + 80, x + 10, y + 100, x, y + 125);
        cairo_set_line_width(cr, 2.5);
        set_color(cr, white, 0.9);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 44, 52);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        vertical_gradient(cr, y - 52, y + 52, lighten(col, 0.35), col, 0.95);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, x - 16, y - 22);
        cairo_scale(cr, 10, 16);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set_color(cr, white, 0.5);
        cairo_fill(cr);
        StickerStyle st;
        st.top = white;
        st.bottom = rgb(0xf4f8ff);
        st.outline = darken(col, 0.45);
        st.outline_width = 4;
        st.shadow = 0;
        st.gloss = 0;
        sticker_text(cr, std::string(1, static_cast<char>('a' + letter)), 58, x, y, st);
    };
    balloon(120, 190, 0);
    balloon(1330, 130, 1);
    balloon(1230, 420, 2);
    balloon(70, 500, 3);
}

// The game row's icons: complete buttons, one picture each.
void tile(Canvas& c, Rgb base) {
    const double w = c.width(), h = c.height();
    soft_shadow(
        c,
        [&](cairo_t* s) {
            rounded_rect(s, 6, 10, w - 12, h - 14, 30);
            cairo_fill(s);
        },
        0, 2, 5, 0.3);
    candy_rect(c.cr(), 6, 6, w - 12, h - 12, 30, base, 9);
}

void outline_fill(cairo_t* cr, Rgb fill, double width = 4) {
    set_color(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, width);
    set_color(cr, ink);
    cairo_stroke(cr);
}

void bath_icon(Canvas& c) {
    tile(c, blue);
    cairo_t* cr = c.cr();
    // Bubbles.
    for (auto [x, y, r] : {std::tuple{44.0, 36.0, 13.0}, std::tuple{70.0, 26.0, 9.0},
                           std::tuple{92.0, 40.0, 11.0}, std::tuple{60.0, 50.0, 7.0}}) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        set_color(cr, white, 0.45);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        set_color(cr, white);
        cairo_stroke(cr);
    }
    // Tub.
    cairo_move_to(cr, 22, 64);
    cairo_line_to(cr, 110, 64);
    cairo_curve_to(cr, 108, 100, 90, 108, 66, 108);
    cairo_curve_to(cr, 42, 108, 24, 100, 22, 64);
    cairo_close_path(cr);
    outline_fill(cr, white);
    rounded_rect(cr, 16, 58, 100, 12, 6);
    outline_fill(cr, rgb(0xdfeeff));
    // Duck peeking over the rim.
    cairo_arc(cr, 88, 50, 11, 0, 2 * M_PI);
    outline_fill(cr, yellow, 3);
    cairo_move_to(cr, 98, 48);
    cairo_line_to(cr, 108, 51);
    cairo_line_to(cr, 98, 55);
    cairo_close_path(cr);
    outline_fill(cr, orange, 2);
    cairo_arc(cr, 91, 46, 2, 0, 2 * M_PI);
    set_color(cr, ink);
    cairo_fill(cr);
}

void popit_icon(Canvas& c) {
    tile(c, pink);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 20, 20, 92, 86, 22);
    outline_fill(cr, rgb(0xfff3fa));
    const Rgb rows[4] = {red, yellow, green, blue};
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col) {
            const double x = 36 + col * 20, y = 35 + r * 19;
            cairo_arc(cr, x, y, 8, 0, 2 * M_PI);
            vertical_gradient(cr, y - 8, y + 8, lighten(rows[r], 0.4), rows[r]);
            cairo_fill(cr);
            cairo_arc(cr, x - 2.5, y - 3, 2.5, 0, 2 * M_PI);
            set_color(cr, white, 0.7);
            cairo_fill(cr);
        }
}

void race_icon(Canvas& c) {
    tile(c, orange);
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Speed lines.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 16, 44 + i * 14);
        cairo_line_to(cr, 34 - i * 4, 44 + i * 14);
    }
    cairo_set_line_width(cr, 5);
    set_color(cr, white, 0.8);
    cairo_stroke(cr);
    // Handle bar and stem.
    cairo_move_to(cr, 84, 28);
    cairo_line_to(cr, 98, 28);
    cairo_move_to(cr, 90, 28);
    cairo_line_to(cr, 98, 88);
    cairo_set_line_width(cr, 11);
    set_color(cr, ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 6);
    set_color(cr, red);
    cairo_stroke(cr);
    // Deck.
    rounded_rect(cr, 36, 80, 62, 12, 6);
    outline_fill(cr, red);
    for (double x : {44.0, 98.0}) {
        cairo_arc(cr, x, 96, 12, 0, 2 * M_PI);
        outline_fill(cr, rgb(0x39426b));
        cairo_arc(cr, x, 96, 4.5, 0, 2 * M_PI);
        set_color(cr, white);
        cairo_fill(cr);
    }
}

void platformer_icon(Canvas& c) {
    tile(c, green);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 18, 92, 44, 14, 7);
    outline_fill(cr, rgb(0xa0683a));
    rounded_rect(cr, 70, 64, 44, 14, 7);
    outline_fill(cr, rgb(0xa0683a));
    rounded_rect(cr, 18, 88, 44, 7, 3.5);
    set_color(cr, lime);
    cairo_fill(cr);
    rounded_rect(cr, 70, 60, 44, 7, 3.5);
    set_color(cr, lime);
    cairo_fill(cr);
    // A round friend in mid-jump and a star to catch.
    cairo_arc(cr, 54, 52, 17, 0, 2 * M_PI);
    outline_fill(cr, rgb(0x7be0ff));
    cairo_arc(cr, 50, 48, 3, 0, 2 * M_PI);
    cairo_arc(cr, 61, 48, 3, 0, 2 * M_PI);
    set_color(cr, ink);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, 55, 54, 7, 0.15 * M_PI, 0.85 * M_PI);
    cairo_stroke(cr);
    star_path(cr, 94, 32, 15, 7, 5);
    outline_fill(cr, yellow, 3);
}

void bridge_icon(Canvas& c) {
    tile(c, teal);
    cairo_t* cr = c.cr();
    // Water.
    rounded_rect(cr, 16, 78, 100, 32, 14);
    set_color(cr, rgb(0x4fb3ff));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3);
    set_color(cr, white, 0.8);
    for (double x : {34.0, 62.0, 90.0}) {
        cairo_move_to(cr, x - 8, 96);
        cairo_curve_to(cr, x - 4, 92, x + 4, 92, x + 8, 96);
    }
    cairo_stroke(cr);
    // Two banks and the planks between them.
    rounded_rect(cr, 10, 62, 30, 30, 10);
    outline_fill(cr, lime, 3);
    rounded_rect(cr, 92, 62, 30, 30, 10);
    outline_fill(cr, lime, 3);
    for (int i = 0; i < 5; ++i) {
        rounded_rect(cr, 38 + i * 11.5, 62 + std::sin(i * 0.8) * 2, 10, 14, 3);
        outline_fill(cr, rgb(0xd99a5b), 2.5);
    }
    // Rope rail.
    cairo_move_to(cr, 30, 44);
    cairo_curve_to(cr, 50, 58, 82, 58, 102, 44);
    cairo_set_line_width(cr, 4);
    set_color(cr, rgb(0x8a5a2b));
    cairo_stroke(cr);
    for (double x : {30.0, 102.0}) {
        rounded_rect(cr, x - 4, 38, 8, 30, 4);
        outline_fill(cr, rgb(0xa0683a), 2.5);
    }
}

void assemble_icon(Canvas& c) {
    tile(c, sky);
    cairo_t* cr = c.cr();
    auto cloud_with = [&](double x, double y, double s, int letter) {
        cloud(cr, x, y, s, 1);
        StickerStyle st = letter_style(letter_color(letter), 34);
        st.outline_width = 3;
        st.rim_width = 1.5;
        sticker_text(cr, std::string(1, static_cast<char>('a' + letter)), 34, x + s * 0.05, y, st);
    };
    cloud_with(46, 46, 30, 2);
    cloud_with(84, 88, 30, 0);
    // A dashed slot waiting for a letter.
    rounded_rect(cr, 24, 84, 30, 30, 8);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 3);
    set_color(cr, white);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void coloring_icon(Canvas& c) {
    tile(c, purple);
    cairo_t* cr = c.cr();
    // Palette.
    cairo_save(cr);
    cairo_translate(cr, 60, 68);
    cairo_scale(cr, 44, 34);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 74, 84, 8, 2 * M_PI, 0);
    outline_fill(cr, rgb(0xf7d9a6));
    const Rgb paints[5] = {red, yellow, green, blue, pink};
    const double px[5] = {34, 50, 70, 86, 42}, py[5] = {62, 48, 46, 58, 82};
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, px[i], py[i], 8, 0, 2 * M_PI);
        set_color(cr, paints[i]);
        cairo_fill(cr);
    }
    // Brush.
    cairo_save(cr);
    cairo_translate(cr, 100, 44);
    cairo_rotate(cr, 0.7);
    rounded_rect(cr, -5, -30, 10, 44, 5);
    outline_fill(cr, orange, 3);
    cairo_move_to(cr, -6, 14);
    cairo_curve_to(cr, -7, 26, 0, 34, 0, 34);
    cairo_curve_to(cr, 0, 34, 7, 26, 6, 14);
    cairo_close_path(cr);
    outline_fill(cr, blue, 3);
    cairo_restore(cr);
}

}  // namespace

void add_menu_art(AssetPlan& plan) {
    add_picture(plan, "background/spr_bg_main_menu.png", 1440, 800, main_menu_background);
    const std::pair<const char*, void (*)(Canvas&)> icons[] = {
        {"rm_game_bath", bath_icon},
        {"rm_game_popit", popit_icon},
        {"rm_game_race", race_icon},
        {"rm_game_platformer", platformer_icon},
        {"rm_game_bridge", bridge_icon},
        {"rm_game_assemble", assemble_icon},
        {"rm_game_coloring_gallery", coloring_icon},
    };
    for (const auto& [room, draw] : icons)
        add_picture(plan, std::string("infinite_games/icons/") + room + ".png", 132, 132, draw);
}

}  // namespace lt::assets
