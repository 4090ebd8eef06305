#pragma once
// The find-the-letter game's art: where each picture and skeleton lies in the asset folder and the
// cache name it is loaded under (run-time art, freed at the next room change), and the two kinds
// of crowd that hide the letters.

#include <string_view>

#include "platform/gfx/sprite.h"

namespace lt {

// The kinds, as the voice names and asset paths spell them.
inline constexpr const char* woods_bugs = "bugs";
inline constexpr const char* woods_baloons = "baloons";

// "bugs" when `letter` stands at an even place of the teaching order (counted from 0), "baloons"
// at an odd one. A letter outside the order is logged and gets insects.
const char* woods_entity_of(std::string_view letter);
// The kind for `current_letter`.
const char* get_woods_entity();

SpriteId load_woods_letter(std::string_view letter);
SpriteId load_woods_background(std::string_view kind);
SpriteId load_woods_entity(std::string_view kind);  // the insect or balloon skeleton
SpriteId load_woods_glow();

}  // namespace lt
