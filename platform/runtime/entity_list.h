#pragma once
// The live entities as lines of text, in creation order: what --dump-entities prints after a
// frame, the developer console's instance list for a script to read.

#include <string>
#include <vector>

namespace lt {

class Engine;

// "frame F entity TYPE ID X Y DEPTH VISIBLE SPRITE ANIMATION" for each live entity of the
// current room (persistent ones included): ID is the entity's number, VISIBLE 1 or 0; numbers
// are rounded to hundredths and written as short as they go; a picture of the asset folder is
// named by its path there; no sprite or no animation is "-", and a blank inside a name is "_",
// so that every line splits into the same fields.
std::vector<std::string> entity_lines(Engine& engine);

}  // namespace lt
