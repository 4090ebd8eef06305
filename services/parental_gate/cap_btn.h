#pragma once
// An answer button of the parental gate: its value drawn on it; its click hands the value to the
// gate, which judges it.

#include <string>

#include "shell/touch/btn.h"

namespace lt {

class capBtn : public btn {
    LT_ENTITY(capBtn, btn)

    int num = 0;      // its value
    std::string ind;  // the value as drawn
    EntityId gate;    // the gate it answers

    void on_create() override;
    void on_user_event(int n) override;
    void on_draw() override;
};

}  // namespace lt
