#pragma once

namespace lt {

class Engine;

// Registers the shell's entity types and rooms.
void register_shell(Engine& engine);

}  // namespace lt
