#pragma once

namespace lt {

// The smallest depth among the visible entities of the room, at most 0: dialogs and the hint hand
// are put a little below it so they are drawn above everything visible.
double get_min_depth();

}  // namespace lt
