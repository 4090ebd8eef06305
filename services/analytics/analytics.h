#pragma once
// The analytics entity: time spent, rooms entered and left, discovered rooms and ad counters.

#include "platform/engine/entity.h"

namespace lt {

class analytics : public Entity {
    LT_ENTITY(analytics, Entity)
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
