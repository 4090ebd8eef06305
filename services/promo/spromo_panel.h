#pragma once
// The strip's panel behind the app icons, held by the middle of its right edge, which the gamepad
// slides. It and the icons show only between the gamepad and that edge.

#include "platform/engine/entity.h"

namespace lt {

class spromo_panel : public Entity {
    LT_ENTITY(spromo_panel, Entity)

    EntityId gamepad;

    void on_create() override;
    void on_draw() override;
};

// Draws a part of the strip (the panel or an icon) only from the gamepad's x to the panel's x,
// as high as the panel; nothing while the strip is gone.
void draw_in_strip(Entity& part);

}  // namespace lt
