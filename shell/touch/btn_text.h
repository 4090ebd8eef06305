#pragma once
// A text button: the same press animation with one uniform scale, but silent, and it neither
// freezes itself nor locks the other buttons. It has no picture of its own until dressed.

#include "shell/touch/btn.h"

namespace lt {

class btn_text : public btn {
    LT_ENTITY(btn_text, btn)

    void on_left_press() override;
    void on_step() override;
};

}  // namespace lt
