#pragma once
// The in-house full-screen promo that stands in when no interstitial is loaded.

#include "platform/engine/entity.h"

namespace lt {

class InterPromo_control : public Entity {
    LT_ENTITY(InterPromo_control, Entity)

    bool can_show = false;  // a promo is ready (user event 1 prepares one, user event 2 shows it)
    bool shower = false;    // the promo is on screen: the banner stays where it is meanwhile
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
