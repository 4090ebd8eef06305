#pragma once
// The shared props' art: where each picture and skeleton lies in the asset folder and the cache
// name it is loaded under (run-time art, freed at the next room change).

#include "platform/gfx/sprite.h"

namespace lt {

SpriteId load_letter_glow();   // the glow behind a lying letter
SpriteId load_letter_fire();   // the flare of a picked letter
SpriteId load_letter_dust();   // the puff of a letter settling on the plate
SpriteId load_plate_middle();  // the word plate, stretched to its slots
SpriteId load_plate_left_cap();   // its rounded left end, held by its right edge
SpriteId load_plate_right_cap();  // its rounded right end, held by its left edge
SpriteId load_toilet_back();   // the cabin behind its door, held by the middle of its bottom edge
SpriteId load_toilet_door();

}  // namespace lt
