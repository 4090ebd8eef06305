#pragma once

namespace lt {

class Engine;

// Registers the developer tools' entity types and rooms (desktop builds use them).
void register_devtools(Engine& engine);

}  // namespace lt
