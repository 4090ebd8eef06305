#pragma once
// The bridge game's skeletons: a plank as the slots and the loose planks show it (the plank
// skeleton with the character's letter picture on its slot "letter", none for a space), and
// playing and reading the animation of any of its skeletons.

#include <string>
#include <string_view>

#include "platform/engine/entity.h"

namespace lt {

void dress_plank(Entity& plank, char letter, std::string_view animation, bool loop);
// Plays an animation on the entity's skeleton, if it has one; its animation now (empty without).
void play_skeleton(Entity& e, std::string_view animation, bool loop);
std::string skeleton_animation(const Entity& e);

}  // namespace lt
