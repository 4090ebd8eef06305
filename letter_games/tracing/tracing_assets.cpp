#include "letter_games/tracing/tracing_assets.h"

#include "letter_games/tracing/stroke_lookup.h"
#include "letter_games/tracing/stroke_tables.h"
#include "shell/globals.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

namespace {

constexpr const char* item_path = "games/tracing/object.json";
constexpr const char* character_path = "character/character_green_1.json";
constexpr const char* touch_area_path = "games/tracing/touch_area.png";

std::string letter_path(std::string_view letter) {
    return "games/tracing/letters/" + std::string(letter) + ".png";
}

std::string big_item_path(std::string_view word) {
    return "games/tracing/objects/" + std::string(word) + ".png";
}

}  // namespace

SpriteId load_tracing_letter(std::string_view letter) {
    return load_sprite("symbol_spr", letter_path(letter));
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
    return load_sprite("spr_item_" + std::string(word), item_path);
}

SpriteId load_tracing_big_item(std::string_view word) {
    return load_sprite("spr_big_item_" + std::string(word), big_item_path(word));
}

SpriteId load_tracing_part(std::string_view letter, int index) {
    const std::string i = std::to_string(index);
    return load_sprite("spr_letter_part" + i,
                       "games/tracing/letters_parts/" + std::string(letter) + "_" + i + ".png");
}

SpriteId load_tracing_character() {
    return load_sprite("character_anim", character_path);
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
    return load_sprite("spr_tracing_touch_area", touch_area_path);
}

std::vector<std::string> tracing_entry_files() {
    const std::string& letter = g().current_letter;
    return {"UI/buttons/btn_rect.png",  // the home button
            "UI/icons/home.png",
            letter_path(letter),
            tracing_background_path(get_symbol_color(letter)),
            item_path,
            big_item_path(get_item_for_symbol(letter)),
            "background/spr_bg_main_menu.png",  // the menu's background behind every room
            character_path,
            touch_area_path};
}

std::string tracing_skin(std::string_view letter) { return "skin_" + std::string(letter); }

}  // namespace lt
