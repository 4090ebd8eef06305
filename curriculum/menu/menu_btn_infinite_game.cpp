#include "curriculum/menu/menu_btn_infinite_game.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void menu_btn_infinite_game::on_create() {
    btn::on_create();
    btn_align_type = 1;
}

void menu_btn_infinite_game::on_user_event(int n) {
    if (n == 0) {
        if (SpriteId icon = loadSprite("infinite_games/icons/" + target_room + ".png",
                                       "spr_btn_icon_" + target_room))
            set_sprite(icon);
    } else if (n == btn_click_event) {
        send_main_menu_frist_tap(metrics_name);
        Globals& gl = g();
        const auto& endless = gl.double_mode_rooms;
        if (std::find(endless.begin(), endless.end(), target_room) != endless.end())
            gl.infinite_game = true;
        room_goto_ext(target_room);
        ez_send_event("main_menu", "exit", metrics_name);
    }
}

}  // namespace lt
