#include "shell/rooms/free_res_carrier.h"

#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void free_res_carrier::on_create() {
    persistent = true;
    frozen = freeze_screen();
    x = world().room_width() / 2;
    y = world().room_height() / 2;
    rmm.clear();
    transition_type = transition_fade;
    world().goto_room(rm_free_res);
}

void free_res_carrier::on_room_start() {
    if (world().room() != rm_free_res) {
        destroy();
        return;
    }
    persistent = false;
    FreeRes();
    set_alarm(1, 1);
}

void free_res_carrier::on_alarm(int n) {
    if (n != 1) return;
    destroy();
    room_goto_ext(rmm, transition_type, true);
}

void free_res_carrier::on_draw() {
    // The frozen old screen covers the view, as it was on screen.
    Gfx& gfx = engine().gfx();
    if (!gfx.target_exists(frozen)) return;
    const Rect view = gfx.view();
    gfx.draw_target_stretched(frozen, view.x, view.y, view.w, view.h);
}

void free_res_carrier::on_destroy() {
    engine().gfx().free_target(frozen);
}

}  // namespace lt
