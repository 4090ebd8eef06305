#pragma once
// The desktop mouse (touch device 0) in room units, for the developer tools.

#include <utility>

namespace lt {

std::pair<double, double> mouse_room();

// A key that acts together with Ctrl or Shift (either side).
bool ctrl_held();
bool shift_held();

}  // namespace lt
