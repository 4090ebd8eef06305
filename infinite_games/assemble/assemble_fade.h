#pragma once
// The assemble game's pieces fade in when they appear and out when the view moves on.

#include <algorithm>

#include "platform/engine/entity.h"

namespace lt {

// One step of a piece's fade: while `fade` its alpha drops by `speed` and the piece is destroyed
// at 0 or below; otherwise its alpha rises by `speed` up to 1.
inline void assemble_fade_step(Entity& e, bool fade, double speed) {
    if (fade) {
        e.image_alpha -= speed;
        if (e.image_alpha <= 0) e.destroy();
    } else {
        e.image_alpha = std::min(1.0, e.image_alpha + speed);
    }
}

}  // namespace lt
