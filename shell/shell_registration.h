#pragma once

namespace lt {
class Engine;
}

namespace shell {

// Registers the shell's entity types and rooms.
void register_shell(lt::Engine& engine);

}  // namespace shell
