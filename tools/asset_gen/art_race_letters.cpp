// The race's letters: each one coloured, standing on the road and flying into the word plate,
// and each one empty, waiting in its slot of the plate. Both as wide as the letter's slot.

#include "infinite_games/race/race_letter_widths.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/props_art.h"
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

}  // namespace

void add_race_letters(AssetPlan& plan) {
    const std::string root = "infinite_games/race/letters/";
    for (int i = 0; i < 26; ++i) {
        const char c = static_cast<char>('a' + i);
        const int w = static_cast<int>(race_letter_width(c) + 2 * margin + 6);
        add_picture(plan, root + "colored/" + std::string(1, c) + ".png", w, letter_height,
                    [i](Canvas& cv) { draw_coloured(cv, i); });
        add_picture(plan, root + "empty/" + std::string(1, c) + "_empty.png", w, letter_height,
                    [c](Canvas& cv) { draw_empty_letter(cv, c); });
    }
}

}  // namespace lt::assets
