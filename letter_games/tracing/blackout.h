#pragma once
// The veil of the end sequence: a black cover over the visible area that rises to 0.6, starts the
// close-up when it gets there, and lifts again once the basket has left; its removal starts the
// replay.

#include "platform/engine/entity.h"

namespace lt {

class blackout : public Entity {
    LT_ENTITY(blackout, Entity)

    double target_alpha = 0.6;
    bool blackout_spawned = false;  // the close-up has begun
    bool start_destroy = false;     // fading out

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;

private:
    void begin_close_up();
};

}  // namespace lt
