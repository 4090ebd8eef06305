#pragma once
// Moves an entity laid out on the 1024 x 575 reference stage toward the nearer edge of the
// visible area, so it keeps its distance to that edge of the screen: mode 0 on both axes, mode 1
// vertically only, any other mode not at all. Its start position becomes the new one. Nothing
// happens while the room is kept alive across a visit to another room (it was aligned already).

namespace lt {

class Entity;

void align_ui(Entity& e, int mode = 0);

}  // namespace lt
