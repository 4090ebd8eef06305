#pragma once

namespace lt {

class Engine;

// Registers the curriculum's entity types and rooms (menus, letter map, language room) and fills
// in its hooks.
void register_curriculum(Engine& engine);

}  // namespace lt
