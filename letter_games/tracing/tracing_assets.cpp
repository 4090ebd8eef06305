#include "letter_games/tracing/tracing_assets.h"

#include "letter_games/tracing/stroke_tables.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

SpriteId load_tracing_letter(std::string_view letter) {
    return load_sprite("symbol_spr", "games/tracing/letters/" + std::string(letter) + ".png");
}

std::string tracing_background_path(int symbol_color) {
    switch (symbol_color) {
        case letter_yellow: return "background/bg_1.png";
        case letter_purple: return "background/bg_2.png";
        default: return "background/bg_0.png";
    }
}

SpriteId load_tracing_background(int symbol_color) {
    return load_sprite("spr_bg_tracing", tracing_background_path(symbol_color));
}

SpriteId load_tracing_item(std::string_view word) {
    return load_sprite("spr_item_" + std::string(word), "games/tracing/object.json");
}

SpriteId load_tracing_big_item(std::string_view word) {
    const std::string w(word);
    return load_sprite("spr_big_item_" + w, "games/tracing/objects/" + w + ".png");
}

SpriteId load_tracing_part(std::string_view letter, int index) {
    const std::string i = std::to_string(index);
    return load_sprite("spr_letter_part" + i,
                       "games/tracing/letters_parts/" + std::string(letter) + "_" + i + ".png");
}

SpriteId load_tracing_character() {
    return load_sprite("character_anim", "character/character_green_1.json");
}

SpriteId load_tracing_basket() {
    return load_sprite("spr_basket", "games/tracing/basket/basket.json");
}

SpriteId load_tracing_basket_glow() {
    return load_sprite("spr_fx_basket", "games/tracing/basket/glow_basket.json");
}

SpriteId load_tracing_drop_effect() {
    return load_sprite("drop_effect", "games/tracing/drop_effect.json");
}

SpriteId load_tracing_glow() { return load_sprite("spr_glow", "games/tracing/glow/glow.json"); }

SpriteId load_tracing_touch_area() {
    return load_sprite("spr_tracing_touch_area", "games/tracing/touch_area.png");
}

std::string tracing_skin(std::string_view letter) { return "skin_" + std::string(letter); }

}  // namespace lt
