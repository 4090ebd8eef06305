#pragma once

namespace lt {

class Engine;

// The tracing game's entity types and its controller in the room's layout.
void register_tracing(Engine& engine);

}  // namespace lt
