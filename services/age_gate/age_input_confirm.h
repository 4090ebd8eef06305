#pragma once
// The age gate's Confirm button, a silent button: with a year chosen it hands the age to the ad
// SDK, reports it and goes back to the menu; without one it opens the year wheel.

#include "shell/touch/btn.h"

namespace lt {

class age_input_confirm : public btn {
    LT_ENTITY(age_input_confirm, btn)

    SpriteId label;  // the window's rendered "Confirm", drawn tinted black

    void on_create() override;
    void on_draw() override;
    void on_user_event(int n) override;
};

}  // namespace lt
