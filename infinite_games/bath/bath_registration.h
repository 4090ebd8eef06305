#pragma once

namespace lt {

class Engine;

// The bath's entity types and its room, `rm_game_bath`.
void register_bath(Engine& engine);

}  // namespace lt
