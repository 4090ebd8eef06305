// The pop-it game's playroom, 1440 x 800 so that it fills the widest and the tallest screens: a
// warm wooden floor seen from above, and the toys lying about on it around the carpet (the word
// pictures of the toys and a few letter blocks), kept clear of the board in the middle.

#include <cmath>

#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/popit_art.h"
#include "tools/asset_gen/word_art.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr int room_w = 1440, room_h = 800;
// Where the stage's origin lies on the room pictures, which the game centres at (512, 288).
constexpr double stage_x = room_w / 2.0 - 512, stage_y = room_h / 2.0 - 288;

// ---- The floor -------------------------------------------------------------------------------

constexpr double plank_h = 74;
const Rgb wood = rgb(0xe6b57a);

void grain(cairo_t* cr, double x0, double x1, double y, double amp, double phase) {
    cairo_move_to(cr, x0, y);
    for (double x = x0; x <= x1; x += 12)
        cairo_line_to(cr, x, y + amp * std::sin(x / 90 + phase) + amp * 0.5 * std::sin(x / 23));
}

void draw_floor(Canvas& c) {
    cairo_t* cr = c.cr();
    set_color(cr, wood);
    cairo_paint(cr);
    const int rows = static_cast<int>(std::ceil(room_h / plank_h));
    for (int r = 0; r < rows; ++r) {
        const double y = r * plank_h;
        // Planks of a row differ a little in tone; their ends are staggered row by row.
        const double offset = std::fmod(r * 397.0, 520.0);
        for (double x = -offset; x < room_w; x += 520) {
            const double tone = std::fmod((x + r * 131) * 0.0137, 1.0);
            cairo_rectangle(cr, x, y, 520, plank_h);
            set_color(cr, mix(lighten(wood, 0.12), darken(wood, 0.06), tone));
            cairo_fill(cr);
            for (int k = 0; k < 3; ++k) {
                grain(cr, x + 10, x + 510, y + 16 + k * 20, 2.5, r + k * 1.7 + x * 0.01);
                cairo_set_line_width(cr, 1.6);
                set_color(cr, darken(wood, 0.18), 0.35);
                cairo_stroke(cr);
            }
            cairo_rectangle(cr, x, y, 3, plank_h);  // the butt joint
            set_color(cr, darken(wood, 0.35), 0.6);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 0, y + plank_h - 3, room_w, 3);  // the seam
        set_color(cr, darken(wood, 0.38), 0.7);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, y, room_w, 2);
        set_color(cr, white, 0.18);
        cairo_fill(cr);
    }
    // A soft light in the middle, darker toward the corners.
    cairo_pattern_t* light = cairo_pattern_create_radial(room_w / 2.0, room_h / 2.0, 100,
                                                         room_w / 2.0, room_h / 2.0, 820);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.97, 0.88, 0.25);
    cairo_pattern_add_color_stop_rgba(light, 1, 0.35, 0.2, 0.08, 0.3);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
}

// ---- The toys --------------------------------------------------------------------------------

struct Toy {
    const char* word;   // a word picture, or empty for a letter block
    char block;         // the block's letter
    double x, y;        // stage position
    double size, turn;  // stage units, degrees
};

// Left and right of the board on every screen; further out for wide screens, above and below the
// stage for tall ones. Nothing at the home button's corner.
constexpr Toy toys[] = {
    {"ball", 0, 112, 255, 120, -8},   {"", 'a', 70, 395, 86, 12},
    {"drum", 0, 165, 505, 105, 6},    {"robot", 0, 925, 215, 145, 6},
    {"yo yo", 0, 905, 430, 100, -10}, {"", 'b', 985, 330, 78, -14},
    {"kite", 0, -70, 200, 140, -20},  {"", 'c', -85, 470, 88, 9},
    {"doll", 0, 1095, 330, 160, 8},   {"", 'z', 1105, 90, 78, -6},
    {"toy", 0, 660, -50, 100, 4},     {"", 'p', 380, 630, 82, 10},
};

void draw_block(Canvas& c, char letter) {
    cairo_t* cr = c.cr();
    const double s = c.width(), m = s * 0.08;
    const Rgb face = letter_color(letter - 'a');
    soft_shadow(
        c,
        [&](cairo_t* sh) {
            rounded_rect(sh, m, m, s - 2 * m, s - 2 * m, s * 0.14);
            cairo_fill(sh);
        },
        0, s * 0.05, 6, 0.3);
    rounded_rect(cr, m, m + s * 0.06, s - 2 * m, s - 2 * m - s * 0.06, s * 0.14);
    set_color(cr, darken(face, 0.3));
    cairo_fill(cr);
    rounded_rect(cr, m, m, s - 2 * m, s - 2 * m - s * 0.08, s * 0.14);
    vertical_gradient(cr, m, s - m, lighten(face, 0.3), face);
    cairo_fill_preserve(cr);
    set_color(cr, ink);
    cairo_set_line_width(cr, s * 0.035);
    cairo_stroke(cr);
    rounded_rect(cr, m * 2.2, m * 2.2, s - 4.4 * m, s - 4.4 * m - s * 0.08, s * 0.08);
    set_color(cr, white, 0.9);
    cairo_fill(cr);
    draw_letter_sticker(cr, std::string(1, letter), s * 0.5, s / 2, s / 2 - s * 0.04, face);
}

void draw_toys(Canvas& c) {
    cairo_t* cr = c.cr();
    for (const Toy& t : toys) {
        const int px = static_cast<int>(t.size);
        Canvas toy(px, px);
        if (t.word[0])
            draw_word_picture(toy, t.word);
        else
            draw_block(toy, t.block);
        cairo_save(cr);
        cairo_translate(cr, t.x + stage_x, t.y + stage_y);
        cairo_rotate(cr, t.turn * M_PI / 180);
        cairo_set_source_surface(cr, toy.surface(), -px / 2.0, -px / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

}  // namespace

void add_popit_room(AssetPlan& plan) {
    add_picture(plan, "infinite_games/popit/bg.png", room_w, room_h, draw_floor);
    add_picture(plan, "infinite_games/popit/overlay.png", room_w, room_h, draw_toys);
}

}  // namespace lt::assets
