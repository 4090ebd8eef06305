#pragma once
// The glow behind a letter lying in the world. Callers place it and set its depth, then perform
// user event 0 (the idle loop); user event 1 plays "action" and removes the glow when it ends.

#include "platform/engine/entity.h"

namespace lt {

class glow_letter : public Entity {
    LT_ENTITY(glow_letter, Entity)

    void on_user_event(int n) override;
    void on_animation_end() override;

private:
    void play(const char* animation, bool loop);
};

}  // namespace lt
