/*
 * Loads the bridge game's sprites by passing load_sprite a sprite name and a file path; for
 * variants, the index, letter or word is built into the strings.
 */
#include "letter_games/bridge/bridge_assets.h"

#include "shell/rooms/sprite_cache.h"

namespace lt {

SpriteId load_bridge_rider() {
    return load_sprite("character_anim", "character/character_green_1.json");
}

SpriteId load_bridge_wood() {
    return load_sprite("spr_wood_anim", "games/bridge/wood.json");
}

SpriteId load_bridge_background() {
    return load_sprite("spr_bg_bridge", "games/bridge/bg.png");
}

SpriteId load_bridge_island(int index) {
    const std::string i = std::to_string(index);
    return load_sprite("spr_island_" + i, "games/bridge/island_" + i + ".png");
}

// The name follows the index but the file follows the letter count: index 2 with 5 letters asks
// for spr_bridge_2 from bridge_5.png.
SpriteId load_bridge_picture(int index, int letters) {
    return load_sprite("spr_bridge_" + std::to_string(index),
                       "games/bridge/bridge_" + std::to_string(letters) + ".png");
}

// The hyphen is spelled out, so sprite and file are both named "line".
std::string bridge_letter_name(char c) {
    return c == '-' ? "line" : std::string(1, c);
}

SpriteId load_bridge_letter(char c) {
    const std::string name = bridge_letter_name(c);
    return load_sprite("spr_letter_" + name, "games/bridge/letters/" + name + ".png");
}

SpriteId load_bridge_gap() {
    return load_sprite("spr_wood_empty", "games/bridge/empty_place.png");
}

SpriteId load_bridge_bubble() {
    return load_sprite("spr_cloud_anim", "games/bridge/bubble.json");
}

// The word enters the path unchanged, so it must match the picture's file name.
SpriteId load_bridge_item(std::string_view word) {
    const std::string w(word);
    return load_sprite("spr_item_" + w, "games/bridge/items/" + w + ".png");
}

}  // namespace lt
