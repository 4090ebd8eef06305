#pragma once
// The ad adapter over the ironSource mediation SDK (one per run, made by init_ads).

#include "services/ads/mediation.h"

namespace lt {

class mediation_iron : public mediation {
    LT_ENTITY(mediation_iron, mediation)
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
