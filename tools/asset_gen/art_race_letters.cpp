// The race's letters: each one coloured, standing on the road and flying into the word plate,
// and each one empty, waiting in its slot of the plate. Both as wide as the letter's slot.

#include "infinite_games/race/race_letter_widths.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/race_art.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr int letter_height = 72;
constexpr double margin = 4;

void draw_coloured(Canvas& c, int i) {
    const std::string text(1, static_cast<char>('a' + i));
    const double size =
        fit_text_size(text, c.width() - 2 * margin - 10, c.height() - 2 * margin - 10);
    draw_letter_sticker(c.cr(), text, size, c.width() / 2.0, c.height() / 2.0, letter_color(i));
}

// The letter as a soft hollow with a white rim, for the flying letter to fill.
void draw_empty(Canvas& c, int i) {
    cairo_t* cr = c.cr();
    const std::string text(1, static_cast<char>('a' + i));
    const double size =
        fit_text_size(text, c.width() - 2 * margin - 10, c.height() - 2 * margin - 10);
    text_path(cr, text, size, c.width() / 2.0, c.height() / 2.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, ink, 0.22);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    set_color(cr, white, 0.95);
    cairo_stroke(cr);
}

}  // namespace

void add_race_letters(AssetPlan& plan) {
    const std::string root = "infinite_games/race/letters/";
    for (int i = 0; i < 26; ++i) {
        const char c = static_cast<char>('a' + i);
        const int w = static_cast<int>(race_letter_width(c) + 2 * margin + 6);
        add_picture(plan, root + "colored/" + std::string(1, c) + ".png", w, letter_height,
                    [i](Canvas& cv) { draw_coloured(cv, i); });
        add_picture(plan, root + "empty/" + std::string(1, c) + "_empty.png", w, letter_height,
                    [i](Canvas& cv) { draw_empty(cv, i); });
    }
}

}  // namespace lt::assets
