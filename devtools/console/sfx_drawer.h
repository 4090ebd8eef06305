#pragma once
// Desktop builds: The developer overlay listing the sound effects that play.

#include "platform/engine/entity.h"

namespace lt {

class sfx_drawer : public Entity {
    LT_ENTITY(sfx_drawer, Entity)
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
