#pragma once
// Desktop builds: a button that moves the language one step along the developer cycle and enters
// the current room again (as F12 does). Placed by hand where a developer needs it.

#include "shell/touch/btn.h"

namespace lt {

class debug_change_lang : public btn {
    LT_ENTITY(debug_change_lang, btn)

    void on_user_event(int n) override;
};

}  // namespace lt
