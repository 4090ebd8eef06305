#pragma once
// A button to the maker's other apps, labelled with the "other_games" text: a click opens the
// maker's developer page in the device's store, or the no-internet dialog while offline.

#include "shell/touch/btn.h"

namespace lt {

class btnOther : public btn {
    LT_ENTITY(btnOther, btn)

    void on_create() override;
    void on_user_event(int n) override;
};

}  // namespace lt
