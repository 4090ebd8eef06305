#include "shell/touch/btn_home.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/transitions/transition_to_menu_control.h"

namespace lt {

void btnHome::on_create() {
    btn::on_create();
    track_back_key = true;
    btn_set_spr(*this, "btn_rect", "home");
}

void btnHome::on_room_start() {
    // Its start position is its offset from the visible area's nearer corner.
    const Globals& gl = g();
    x = x > gl.view_x + gl.game_width / 2 ? xstart - gl.view_x : xstart + gl.view_x;
    y = y > gl.view_y + gl.game_height / 2 ? ystart - gl.view_y : ystart + gl.view_y;
}

void btnHome::on_back_key() {
    if (!btn_frozen && world().room() != "rm_menu")
        world().perform(this, Event::user(btn_click_event));
}

void btnHome::on_user_event(int n) {
    if (n != btn_click_event) return;
    const std::vector<std::string>& rooms = g().game_rooms;
    if (std::find(rooms.begin(), rooms.end(), world().room()) != rooms.end())
        menu_transition_with_inter();
    else
        room_goto_ext("rm_menu");
}

}  // namespace lt
