#pragma once
// The bridge game's art: where each picture and skeleton lies in the asset folder and the cache
// name it is loaded under (run-time art, freed at the next room change).

#include <string>
#include <string_view>

#include "platform/gfx/sprite.h"

namespace lt {

SpriteId load_bridge_rider();
SpriteId load_bridge_wood();  // a plank, with the slot "letter"
SpriteId load_bridge_background();
SpriteId load_bridge_island(int index);  // 0..3, left to right
// The bridge picture for a word of `letters` characters, cached as the bridge `index` (0..2).
SpriteId load_bridge_picture(int index, int letters);
SpriteId load_bridge_letter(char c);  // a hyphen shows the picture "line"
SpriteId load_bridge_gap();
SpriteId load_bridge_bubble();  // the wish bubble, with the slot "wish"
SpriteId load_bridge_item(std::string_view word);

// The letter picture's name of a character: the character itself, "line" for a hyphen.
std::string bridge_letter_name(char c);

}  // namespace lt
