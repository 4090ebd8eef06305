#pragma once
// A back button: the back key clicks it at once while it is not frozen; the click opens the
// end-of-level window `win_end` at the room's centre.

#include "shell/touch/btn.h"

namespace lt {

class btnBack : public btn {
    LT_ENTITY(btnBack, btn)

    void on_create() override;
    void on_back_key() override;
    void on_user_event(int n) override;
};

}  // namespace lt
