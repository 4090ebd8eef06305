#pragma once
// Watches the ad SDK's consent flow and sends the next menu entry to the age gate.

#include "platform/engine/entity.h"

namespace lt {

class age_input_controller : public Entity {
    LT_ENTITY(age_input_controller, Entity)
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
