#pragma once
// The persistent controller of the whole run (made in start-up wave one): the music at every room
// start, the rate-us prompt and "enter.txt" at the first menu entry, the last room left
// (`room_pre`), the in-app update bookkeeping in "upd.map" and the readiness of remote
// configuration.

#include "platform/engine/entity.h"

namespace lt {

class app_controller : public Entity {
    LT_ENTITY(app_controller, Entity)

    bool first_start = true;  // until the first room start of rm_menu in this run

    void on_create() override { persistent = true; }
    void on_room_start() override;
    void on_room_end() override;
    void on_async(const Message& m) override;
    void on_user_event(int n) override;
    void on_draw() override {}

private:
    void enter_menu();
    void update_message(const Message& m);
};

}  // namespace lt
