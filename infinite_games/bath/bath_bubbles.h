#pragma once
// A burst of foam where a target bubble was popped: it sends its particles (`bath_foam_bubble`)
// to the soap and removes itself.

#include "platform/engine/entity.h"

namespace lt {

class bath_bubbles : public Entity {
    LT_ENTITY(bath_bubbles, Entity)

    static constexpr double depth_burst = -100;
    static constexpr int particles = 20;

    void on_create() override;
};

}  // namespace lt
