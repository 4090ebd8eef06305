#pragma once
// The touch dispatcher: reads the touch devices each frame and delivers presses and releases to
// the touchable entities, and the back key to one of them.

#include "platform/engine/entity.h"

namespace lt {

class mtPool : public Entity {
    LT_ENTITY(mtPool, Entity)
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
