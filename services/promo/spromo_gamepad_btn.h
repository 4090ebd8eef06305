#pragma once
// The strip's gamepad tab: a press slides the strip's panel out to the right, or back in. While
// open, the panel's icons can be tapped.

#include "shell/touch/mt_obj.h"

namespace lt {

class spromo_gamepad_btn : public mtObj {
    LT_ENTITY(spromo_gamepad_btn, mtObj)

    EntityId panel;
    double panel_speed = 10;  // units a frame
    bool move_open = false;

    // Where the panel's right edge stops when open.
    double open_x() const;

    void on_create() override;
    void on_left_press() override;
    void on_step() override;
    void on_destroy() override;
};

inline constexpr double spromo_depth = -50;

}  // namespace lt
