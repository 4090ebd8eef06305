#pragma once

namespace lt {

class Engine;

// The colouring game: its rooms (the gallery and the picture screen), its entity types and the
// start-up hook of "coloring_progress.map".
void register_coloring(Engine& engine);

}  // namespace lt
