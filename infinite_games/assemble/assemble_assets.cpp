/*
 * Builds the cache name and file path of each picture and skeleton of the assemble game and hands
 * both to load_sprite.
 */
#include "infinite_games/assemble/assemble_assets.h"

#include <string>

#include "shell/rooms/sprite_cache.h"

namespace lt {

namespace {

const std::string root = "infinite_games/assemble/";

}  // namespace

SpriteId load_assemble_background() {
    return load_sprite("spr_assemble_bg", root + "bg.png");
}

SpriteId load_assemble_cloud(int number) {
    // The number goes into both strings: 1 gives "spr_assemble_cloud_1" and "cloud_1.png".
    const std::string n = std::to_string(number);
    return load_sprite("spr_assemble_cloud_" + n, root + "cloud_" + n + ".png");
}

SpriteId load_assemble_letter(char letter) {
    // Makes a one-character string; std::to_string would give the character's code instead, "98"
    // for 'b'.
    const std::string c(1, letter);
    return load_sprite("spr_assemble_letter_" + c, root + "letters/animated/letter_" + c + ".json");
}

SpriteId load_assemble_empty_letter(char letter) {
    const std::string c(1, letter);
    return load_sprite("spr_assemble_empty_letter_" + c,
                       root + "letters/empty/" + c + "_empty.png");
}

SpriteId load_assemble_character() {
    // This skeleton lies outside the game's own folder, so `root` is not used.
    return load_sprite("spr_character", "character/character_green_1.json");
}

SpriteId load_assemble_stars() {
    return load_sprite("spr_assemble_effect_stars", root + "stars.json");
}

}  // namespace lt
