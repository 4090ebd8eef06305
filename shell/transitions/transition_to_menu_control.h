#pragma once
// The home transition (persistent): takes a game room back to the main menu with an interstitial
// on the way. It ends the game room's entities itself (with `room_next_` already rm_menu), shows
// a blurred picture of the old screen in rm_free_res, frees the run-time art there, covers the
// screen with the letters splash, asks for an interstitial once covered and goes on to rm_menu,
// without a cross-fade, at the ad's first close or show report, 1 second after asking when none
// comes, or at once when none could be asked for.

#include "platform/engine/entity.h"

namespace lt {

class transition_to_menu_control : public Entity {
    LT_ENTITY(transition_to_menu_control, Entity)

    SpriteId screenshot;  // the frozen picture of the game room; none

    void on_create() override;
    // 0 starts; 1 the splash covers the screen; 2 goes on to the menu.
    void on_user_event(int n) override;
    void on_room_start() override;
    void on_alarm(int n) override;
    void on_async(const Message& m) override;
    void on_draw() override {}
};

// Starts the home transition when neither it nor a splash runs.
void menu_transition_with_inter();

// An interstitial report that ends a wait: "id" "iron_source" or "admob", "type" "inter", "action"
// "close" or "show", whatever its "sta".
bool is_inter_end_report(const Message& m);

}  // namespace lt
