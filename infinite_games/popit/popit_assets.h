#pragma once
// The pop-it game's art: where each picture and skeleton lies in the asset folder and the cache
// name it is loaded under (run-time art, freed at the next room change).

#include <string_view>

#include "platform/gfx/sprite.h"

namespace lt {

SpriteId load_popit_bubble();                         // the dome, skins "red" and "blue"
SpriteId load_popit_letter(std::string_view letter);  // the letter's board
SpriteId load_popit_background();
SpriteId load_popit_carpet();
SpriteId load_popit_toys();  // the toys lying around, over the carpet's edge

}  // namespace lt
