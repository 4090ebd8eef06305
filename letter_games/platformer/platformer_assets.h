#pragma once
// The platformer's art: where each picture and skeleton lies in the asset folder and the cache
// name it is loaded under (run-time art, freed at the next room change).

#include <string_view>

#include "platform/gfx/sprite.h"

namespace lt {

SpriteId load_platformer_background();  // one tile, held by its bottom-left corner
SpriteId load_platformer_platform();    // held by its centre, on the floor line
SpriteId load_platformer_letter(std::string_view letter);
SpriteId load_platformer_item(std::string_view word);  // the word's picture
SpriteId load_platformer_runner();                     // the shared character's skeleton

}  // namespace lt
