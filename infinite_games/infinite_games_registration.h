#pragma once

namespace lt {

class Engine;

// Registers the rooms and entity types of the endless games and fills in their hooks.
void register_infinite_games(Engine& engine);

}  // namespace lt
