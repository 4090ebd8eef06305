#pragma once

namespace lt {

class Engine;

// Registers the platformer's entity types and its room.
void register_platformer(Engine& engine);

}  // namespace lt
