/*
 * Loads the bath's art, joining one root folder with a fixed or letter-dependent file name and
 * passing it on with a cache name.
 */
#include "infinite_games/bath/bath_assets.h"

#include <string>

#include "shell/rooms/sprite_cache.h"

namespace lt {

namespace {

const std::string root = "games/bath/";

}  // namespace

SpriteId load_bath_character() {
    return load_sprite("spr_chel_anim", root + "character_green_1.json");
}
SpriteId load_bath_background() {
    return load_sprite("spr_bath_bg", root + "bg.png");
}
SpriteId load_bath_item() {
    return load_sprite("spr_bath_item", root + "item.json");
}
SpriteId load_bath_bubble() {
    return load_sprite("spr_bath_bubble", root + "bubble.json");
}
SpriteId load_bath_foam_line() {
    return load_sprite("spr_foam", root + "foam.json");
}
SpriteId load_bath_shelf() {
    return load_sprite("spr_shelf", root + "shelf.png");
}
SpriteId load_bath_soap_foam() {
    return load_sprite("anim", root + "bubbles.json");
}

// The letter changes the path but not the cache name: "a" loads soap/a.png under "spr_soap".
SpriteId load_bath_soap(std::string_view letter) {
    return load_sprite("spr_soap", root + "soap/" + std::string(letter) + ".png");
}

SpriteId load_bath_soapdish(std::string_view letter) {
    return load_sprite("spr_soapdish", root + "soapdish/" + std::string(letter) + "_form.png");
}

SpriteId load_bath_foam_particle(int index) {
    // The index goes into the cache name as well, since a burst loads all these pictures together:
    // 3 gives "spr_bubble_3" and bubbles/bubble_3.png.
    const std::string i = std::to_string(index);
    return load_sprite("spr_bubble_" + i, root + "bubbles/bubble_" + i + ".png");
}

}  // namespace lt
