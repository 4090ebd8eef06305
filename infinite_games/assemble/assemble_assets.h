#pragma once
// The assemble game's art: where each picture and skeleton lies in the asset folder and the cache
// name it is loaded under (run-time art, freed at the next room change).

#include "platform/gfx/sprite.h"

namespace lt {

SpriteId load_assemble_background();
SpriteId load_assemble_cloud(int number);    // 0 or 1
SpriteId load_assemble_letter(char letter);  // the letter's skeleton: "idle", "action"
SpriteId load_assemble_empty_letter(char letter);
SpriteId load_assemble_character();
SpriteId load_assemble_stars();

}  // namespace lt
