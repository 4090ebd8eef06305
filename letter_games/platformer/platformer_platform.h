#pragma once
// A platform of the platformer: its centre stands on the floor line `my_floor`, and the runner
// lands on that line. It may hold the round's letter or a word picture (`slot`).

#include "letter_games/platformer/platformer_patterns.h"
#include "platform/engine/entity.h"

namespace lt {

class platformer_platform : public Entity {
    LT_ENTITY(platformer_platform, Entity)

    PlatformSlot slot = PlatformSlot::None;
    int my_floor = 0;

    void on_create() override;
    // Itself; on the desktop build also its bounding box in yellow.
    void on_draw() override;
};

}  // namespace lt
