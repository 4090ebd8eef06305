#pragma once
// A button of the main menu's game row: the game's icon is its whole picture; its click enters
// the game's room (the bridge and platformer rooms set to run endlessly). It keeps its distance
// to the bottom edge.

#include <string>

#include "shell/touch/btn.h"

namespace lt {

class menu_btn_infinite_game : public btn {
    LT_ENTITY(menu_btn_infinite_game, btn)

    std::string target_room;                 // the game's room; none at creation
    std::string metrics_name = "undefined";  // the analytics name

    void on_create() override;
    // User event 0 loads the icon of `target_room`; 15 is the click.
    void on_user_event(int n) override;
};

}  // namespace lt
