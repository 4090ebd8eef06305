#pragma once

namespace lt {

class Engine;

// The pop-it game's entity types and its room.
void register_popit(Engine& engine);

}  // namespace lt
