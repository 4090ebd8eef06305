#pragma once

namespace lt {

class Engine;

// Registers the services' entity types and rooms and fills in their hooks.
void register_services(Engine& engine);

}  // namespace lt
