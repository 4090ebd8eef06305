#pragma once
// The home button of the game rooms, made by game_room_init at `btnhome_pos`. Its click goes to
// the main menu: through the home transition with an interstitial from the rooms of `game_rooms`,
// else by a plain room change. The back key clicks it at once (no animation, no sound) outside
// the menu. It keeps its distance to the nearer screen corner.

#include "shell/touch/btn.h"

namespace lt {

class btnHome : public btn {
    LT_ENTITY(btnHome, btn)

    void on_create() override;
    void on_room_start() override;
    void on_back_key() override;
    void on_user_event(int n) override;
};

}  // namespace lt
