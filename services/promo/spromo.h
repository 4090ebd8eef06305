#pragma once
// The strip of the maker's other apps in the main menu: a gamepad tab that slides out a panel of
// app icons. It is built 1 second after each entry into the menu while the child is online, ads
// are on, the icon promo has nothing to show and the strip service has entries; opening an entry
// builds a fresh strip.

#include "platform/engine/entity.h"

namespace lt {

class SPromo : public Entity {
    LT_ENTITY(SPromo, Entity)

    bool initialize = false;  // the strip service announced itself

    void on_create() override;
    void on_async(const Message& m) override;
    void on_room_start() override;
    // 0: build the strip when it may be shown.
    void on_alarm(int n) override;
    // 1: build the strip.
    void on_user_event(int n) override;
    void on_draw() override {}

private:
    void build();
};

}  // namespace lt
