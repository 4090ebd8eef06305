#pragma once
// The animated icon promo's controller: once its service is ready it polls every 5 seconds in the
// main menu and puts up one `ipromo` when the child is online, ads are on, no dialog or parental
// gate is open and the service has an entry; polling resumes after the icon's pause.

#include "platform/engine/entity.h"

namespace lt {

class ipromo_control : public Entity {
    LT_ENTITY(ipromo_control, Entity)

    bool initialize = false;  // the service announced itself (at once on the desktop build)

    void on_create() override;
    void on_async(const Message& m) override;
    void on_room_start() override;
    // 1: the poll.
    void on_alarm(int n) override;
    void on_draw() override {}
};

}  // namespace lt
