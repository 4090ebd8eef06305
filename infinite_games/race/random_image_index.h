#pragma once
// A random start for an animated entity, so that a row of the same scenery does not move in step.

#include "platform/engine/entity.h"

namespace lt {

// Gives the entity a random start frame, a whole number from 1 to its frame count (the frame
// count shows as the first frame), and with `with_speed` a random animation speed of 0.7, 0.8,
// 0.9 or 1.
void random_image_index(Entity& e, bool with_speed = false);

}  // namespace lt
