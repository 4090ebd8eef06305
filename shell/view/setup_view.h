#pragma once

namespace lt {

// Fits the current room's view to the window: the view shows the 1024 × 575 stage and the game
// picture is the window's size. setup_view_start is the same for the set-up of rm_start.
void setup_view();
void setup_view_start();

}  // namespace lt
