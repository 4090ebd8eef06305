#pragma once

namespace lt {

class Engine;

// The bridge game's entity types and its room, `rm_game_bridge`.
void register_bridge(Engine& engine);

}  // namespace lt
