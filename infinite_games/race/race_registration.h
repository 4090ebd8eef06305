#pragma once

namespace lt {

class Engine;

// Registers the race's entity types and its room `rm_game_race`.
void register_race(Engine& engine);

}  // namespace lt
