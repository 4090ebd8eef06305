#pragma once
// Desktop builds: the placeholder that stands where the ad banner would be.

#include "platform/engine/entity.h"

namespace lt {

class test_banner : public Entity {
    LT_ENTITY(test_banner, Entity)
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
