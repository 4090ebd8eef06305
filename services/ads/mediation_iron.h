#pragma once
// The ad adapter over the ironSource mediation SDK (one per run, made by init_ads).

#include "services/ads/mediation.h"

namespace lt {

class mediation_iron : public mediation {
    LT_ENTITY(mediation_iron, mediation)

    bool banner_visible = false;  // the SDK's banner is on screen (the analytics banner minutes)

    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
