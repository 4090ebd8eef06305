#pragma once
// The tracing game's art: where each picture and skeleton lies in the asset folder and the cache
// name it is loaded under (run-time art, freed at the next room change).

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/sprite.h"

namespace lt {

SpriteId load_tracing_letter(std::string_view letter);
// The background of a letter colour: red and unknown colours a meadow, yellow the seaside,
// purple the orchard. One cache name for all three, so the first loaded in a room stays.
SpriteId load_tracing_background(int symbol_color);
std::string tracing_background_path(int symbol_color);
SpriteId load_tracing_item(std::string_view word);      // the item skeleton, one skin per letter
SpriteId load_tracing_big_item(std::string_view word);  // the item word's picture
SpriteId load_tracing_part(std::string_view letter, int index);
SpriteId load_tracing_character();
SpriteId load_tracing_basket();
SpriteId load_tracing_basket_glow();
SpriteId load_tracing_drop_effect();
SpriteId load_tracing_glow();
SpriteId load_tracing_touch_area();

// The files entering rm_game_tracing loads for the current letter (the set-up and its first
// frames, the home button and the background behind every room included), read ahead by a
// change to the room.
std::vector<std::string> tracing_entry_files();

// The skin of a letter in the basket and item skeletons.
std::string tracing_skin(std::string_view letter);

}  // namespace lt
