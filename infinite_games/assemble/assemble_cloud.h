#pragma once
// A cloud the character stands on between words.

#include "platform/engine/entity.h"

namespace lt {

class assemble_cloud : public Entity {
    LT_ENTITY(assemble_cloud, Entity)

    int number = 0;  // which of the two cloud pictures
    bool fade = false;
    double fade_speed = 0.1;

    void on_create() override;
    // 0: takes the picture of its number.
    void on_user_event(int n) override;
    void on_step() override;
};

}  // namespace lt
