#pragma once

namespace lt {

class Engine;

// The assemble game's entity types and its room, `rm_game_assemble`.
void register_assemble(Engine& engine);

}  // namespace lt
