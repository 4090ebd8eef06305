#pragma once
// The orange close button of panels: its click performs user event `ev` of entity `obj` (set by
// whoever makes it). It stays where it is placed.

#include "shell/touch/btn.h"

namespace lt {

class btn_close : public btn {
    LT_ENTITY(btn_close, btn)

    EntityId obj;  // none until the creator sets it
    int ev = 0;

    void on_create() override;
    void on_user_event(int n) override;
};

}  // namespace lt
