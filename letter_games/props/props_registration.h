#pragma once

namespace lt {

class Engine;

// The shared props' entity types: the flying letter, the word plate, the glow and the toilet.
// The letter games' registration calls it once for every game that uses them.
void register_props(Engine& engine);

}  // namespace lt
