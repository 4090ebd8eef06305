#pragma once
// The carpet under the board: it breathes while idle and bounces once when a dome pops.

#include "platform/engine/entity.h"

namespace lt {

class popit_carpet : public Entity {
    LT_ENTITY(popit_carpet, Entity)

    void on_create() override;
    // 1 plays "blast_1" when the carpet is idle.
    void on_user_event(int n) override;
    void on_animation_end() override;
    void on_draw() override;
};

}  // namespace lt
