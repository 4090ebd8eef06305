// The find-the-letter game's letters and the family's entry: each letter as a big bright sticker
// on a card of one size, so the three in a row stand evenly spaced in the middle of the stage.

#include <algorithm>

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/find_woods_art.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"

namespace lt::assets {

namespace {

// Three cards and two gaps of 20 fill 830 of the 900 units the crowd covers.
constexpr int letter_w = 260, letter_h = 300;
constexpr double letter_margin = 26;  // room for the outline and the shadow
constexpr double letter_size = 330;   // the font size, unless the letter needs less to fit

void draw_card_letter(Canvas& c, int index) {
    const std::string text(1, static_cast<char>('a' + index));
    const double size = std::min(letter_size, fit_text_size(text, c.width() - 2 * letter_margin,
                                                            c.height() - 2 * letter_margin));
    draw_letter_sticker(c.cr(), text, size, c.width() / 2.0, c.height() / 2.0, letter_color(index));
}

}  // namespace

void add_find_woods_letters(AssetPlan& plan) {
    for (int i = 0; i < 26; ++i) {
        const std::string letter(1, static_cast<char>('a' + i));
        add_picture(plan, "games/find_woods/letters/" + letter + ".png", letter_w, letter_h,
                    [i](Canvas& c) { draw_card_letter(c, i); });
    }
}

void add_find_woods_art(AssetPlan& plan) {
    add_find_woods_letters(plan);
    add_find_woods_backgrounds(plan);
    add_skeleton(plan, find_woods_bugs_spec());
    add_skeleton(plan, find_woods_balloons_spec());
    add_skeleton(plan, find_woods_glow_spec());
    add_find_woods_sounds(plan);
}

}  // namespace lt::assets
