#pragma once

namespace lt {

class Engine;

// Registers the find-the-letter game's entity types and its room, `rm_game_find_woods`.
void register_find_woods(Engine& engine);

}  // namespace lt
