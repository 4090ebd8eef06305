#pragma once
// The animated icon promo.

#include "platform/engine/entity.h"

namespace lt {

class ipromo_control : public Entity {
    LT_ENTITY(ipromo_control, Entity)
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
