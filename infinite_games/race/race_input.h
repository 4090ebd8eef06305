#pragma once
// The race's throttle: an invisible touch area over the whole visible area. The first finger on
// it holds it until that finger lifts; further fingers change nothing.

#include "shell/touch/mt_obj.h"

namespace lt {

class race_input : public mtObj {
    LT_ENTITY(race_input, mtObj)

    int touch_device = -1;  // the finger that holds it

    void on_create() override;
    void on_left_press() override;
    void on_global_release() override;
};

}  // namespace lt
