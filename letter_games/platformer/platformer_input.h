#pragma once
// The platformer's full-screen touch layer: a press anywhere asks the runner for one jump; the
// touch must end before it can ask again. Disabled while the tutorial demonstrates.

#include "shell/touch/mt_obj.h"

namespace lt {

class platformer_input : public mtObj {
    LT_ENTITY(platformer_input, mtObj)

    void on_create() override;
    void on_left_press() override;
    void on_global_release() override;
    void on_draw() override {}
    void on_destroy() override;

private:
    SpriteId pixel_;  // one unit stretched over the visible area; owned
};

}  // namespace lt
