#include "letter_games/platformer/platformer_assets.h"

#include <string>

#include "shell/rooms/sprite_cache.h"

namespace lt {

SpriteId load_platformer_background() {
    return load_sprite("spr_platformer_bg", "games/platformer/platformer_bg.png");
}

SpriteId load_platformer_platform() {
    return load_sprite("spr_platformer_platform", "games/platformer/platform_big.png");
}

SpriteId load_platformer_letter(std::string_view letter) {
    const std::string l(letter);
    return load_sprite("spr_platformer_letter_" + l, "games/platformer/letters/" + l + ".png");
}

SpriteId load_platformer_item(std::string_view word) {
    const std::string w(word);
    return load_sprite("spr_platformer_item_" + w, "items/" + w + ".png");
}

SpriteId load_platformer_runner() {
    return load_sprite("spr_character", "character/character_green_1.json");
}

}  // namespace lt
