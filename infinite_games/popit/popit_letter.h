#pragma once
// The letter board under the domes. Each pop squashes the whole board a little: a pulse of 15
// steps that shrinks the letter and every dome along a half sine and brings them back.

#include <string>

#include "platform/engine/entity.h"

namespace lt {

class popit_letter : public Entity {
    LT_ENTITY(popit_letter, Entity)

    std::string my_letter = "a";
    bool scale_bubbles = false;  // a pulse runs
    int scale_steps = 15;
    int scale_current_step = 0;
    double scale_max = 1;
    double scale_min = 0.98;

    void on_create() override;
    // 0 loads the picture of `my_letter`; 1 starts a squash pulse unless one runs.
    void on_user_event(int n) override;
    void on_step() override;
    void on_draw() override;
};

}  // namespace lt
