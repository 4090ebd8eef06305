#pragma once
// The button that leads to the language room, showing the current language's name plate. Rooms
// place it in their layouts.

#include "shell/touch/btn.h"

namespace lt {

class lang_menu : public btn {
    LT_ENTITY(lang_menu, btn)

    void on_create() override;
    void on_left_press() override;
    void on_user_event(int n) override;
};

}  // namespace lt
