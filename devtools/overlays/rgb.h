#pragma once
// Desktop builds: a colour picker. It shows "image.png", samples the pixel under the tracked touch
// every frame, marks it beside the touch and writes the colour to the log on a press.

#include "shell/touch/mt_obj.h"

namespace lt {

class rgb : public mtObj {
    LT_ENTITY(rgb, mtObj)

    int sampled_color = c_black;

    void on_create() override;
    void on_left_press() override;
    void on_draw() override;
};

}  // namespace lt
