#pragma once
// The ads handle: the parent type of the live ad adapter, the only way games reach it (user event
// 10 shows an interstitial, 0 hides the banner, 1 shows it).

#include "platform/engine/entity.h"

namespace lt {

class mediation : public Entity {
    LT_ENTITY(mediation, Entity)

    bool time_inter = true;  // the pause since the last interstitial has passed
    bool int_load = false;   // an interstitial is loaded

    void on_draw() override {}
};

}  // namespace lt
