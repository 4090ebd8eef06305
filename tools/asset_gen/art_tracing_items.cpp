// The tracing game's item pictures: one drawing of every word of the word table, under
// "games/tracing/objects/<word>.png".

#include <string>

#include "curriculum/word_table.h"
#include "tools/asset_gen/families.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/word_art.h"

namespace lt::assets {

void add_tracing_items(AssetPlan& plan) {
    for (auto word : distinct_words())
        add_picture(plan, "games/tracing/objects/" + std::string(word) + ".png", word_picture_size,
                    word_picture_size,
                    [w = std::string(word)](Canvas& c) { draw_word_picture(c, w); });
}

}  // namespace lt::assets
