#pragma once
// The bath's art: where each picture and skeleton lies in the asset folder and the cache name it
// is loaded under (run-time art, freed at the next room change).

#include <string_view>

#include "platform/gfx/sprite.h"

namespace lt {

SpriteId load_bath_character();
SpriteId load_bath_background();
SpriteId load_bath_item();    // one skin per letter and per toy: "skin_<name>"
SpriteId load_bath_bubble();  // skins "white" (a toy) and "pink" (a letter)
SpriteId load_bath_foam_line();
SpriteId load_bath_shelf();
SpriteId load_bath_soap_foam();  // the foam on top of the soap's fill
SpriteId load_bath_soap(std::string_view letter);
SpriteId load_bath_soapdish(std::string_view letter);
SpriteId load_bath_foam_particle(int index);  // 0..8
inline constexpr int bath_foam_particle_count = 9;

}  // namespace lt
