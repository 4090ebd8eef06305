#pragma once
// Carries a room change through `rm_free_res`: it freezes the old screen, shows it there while the
// run-time art is freed, and one frame later finishes the change to the target.

#include <string>

#include "platform/engine/entity.h"
#include "platform/gfx/gfx.h"

namespace lt {

class free_res_carrier : public Entity {
    LT_ENTITY(free_res_carrier, Entity)

    std::string rmm;          // the target room
    int transition_type = 0;  // the design's `type` (Entity::type() is the entity type)
    TargetId frozen;          // the frozen picture of the old screen

    void on_create() override;
    void on_room_start() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void on_destroy() override;
};

}  // namespace lt
