#include "curriculum/menu/menu_control.h"

#include "curriculum/menu/menu_btn_infinite_game.h"
#include "curriculum/menu/menu_buttons.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "services/analytics/metrics.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/sound/fsnd.h"
#include "shell/touch/layout.h"

namespace lt {

void menu_control::on_create() {
    World& w = world();
    w.create<menu_btn_play>(512, 260, 0);
    w.create<menu_btn_map>(850, 288, 0);
    const double* home = g().btnhome_pos;
    w.create<menu_btn_settings>(home[0], home[1], 0);
    w.perform(this, Event::user(0));
    ez_send_event("main_menu", "enter");
    if (g().hello) greet();
}

void menu_control::on_user_event(int n) {
    if (n != 0) return;
    const Globals& gl = g();
    const auto cells = pos_in_rect(gl.view_x, menu_game_row_y, gl.view_x2, menu_game_row_y,
                                   static_cast<int>(infinite_games.size()), 1);
    for (std::size_t i = 0; i < infinite_games.size(); ++i) {
        auto* b = world().create<menu_btn_infinite_game>(cells[i].x, cells[i].y, 0);
        b->target_room = infinite_games[i].room;
        b->metrics_name = infinite_games[i].metrics_name;
        world().perform(b, Event::user(0));
    }
}

void menu_control::greet() {
    std::vector<std::string> lines{"inspiration_1", "inspiration_2"};
    if (g().run_count > 1) lines.push_back("inspiration_3");
    snd_lfplay(engine().random().choose(lines));
    g().hello = false;
}

void rm_menu_setup() {
    Globals& gl = g();
    if (gl.show_age_window == 1) {
        gl.show_age_window = 2;
        engine().world().goto_room("rm_age_input");
        return;
    }
    game_room_init("menu_control", false);
    metrica_flag("first_enter_menu");
}

}  // namespace lt
