#pragma once
// A touchable that follows the finger while held, keeping the offset it was grabbed at. The
// assemble game's letters derive from it.

#include "shell/touch/mt_obj.h"

namespace lt {

class draggable : public mtObj {
    LT_ENTITY(draggable, mtObj)

    void on_left_press() override;
    void on_step() override;
    void on_global_release() override;
};

}  // namespace lt
