#include "infinite_games/popit/popit_assets.h"

#include <string>

#include "shell/rooms/sprite_cache.h"

namespace lt {

SpriteId load_popit_bubble() {
    return loadSprite("infinite_games/popit/popit_pupka.json", "spr_popit_iron_bubble");
}

SpriteId load_popit_letter(std::string_view letter) {
    const std::string l(letter);
    return loadSprite("infinite_games/popit/" + l + ".png", "spr_popit_iron_letter" + l);
}

SpriteId load_popit_background() {
    return loadSprite("infinite_games/popit/bg.png", "spr_popit_iron_bg");
}

SpriteId load_popit_carpet() {
    return loadSprite("infinite_games/popit/carpet.json", "spr_popit_iron_carpet");
}

SpriteId load_popit_toys() {
    return loadSprite("infinite_games/popit/overlay.png", "spr_popit_iron_toys");
}

}  // namespace lt
