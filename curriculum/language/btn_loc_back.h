#pragma once
// The language room's back button. Its click and the back key (at once, without the press
// animation) perform the room's back action; before any language was chosen it is hidden and
// takes no touches, but still hears the back key.

#include "shell/touch/btn.h"

namespace lt {

class btn_loc_back : public btn {
    LT_ENTITY(btn_loc_back, btn)

    void on_create() override;
    void on_back_key() override;
    void on_user_event(int n) override;
};

}  // namespace lt
