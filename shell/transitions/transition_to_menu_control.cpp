#include "shell/transitions/transition_to_menu_control.h"

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/transitions/blur.h"
#include "shell/transitions/zastavka.h"
#include "shell/utils.h"

namespace lt {
namespace {

void set_splash_speed(double speed) {
    for (zastavka* z : engine().world().all<zastavka>()) z->image_speed = speed;
}

}  // namespace

void transition_to_menu_control::on_create() {
    persistent = true;
}

void transition_to_menu_control::on_user_event(int n) {
    World& w = world();
    if (n == 0) {
        g().room_next_ = "rm_menu";
        engine().service<SpriteCache>().load_ahead("rm_menu");
        for (Entity* e : w.all()) {
            if (e->persistent) continue;
            w.perform(e, {EventKind::RoomEnd, 0});
            e->destroy();
        }
        screenshot = screen_to_sprite(false);
        w.goto_room(rm_free_res);
    } else if (n == 1) {
        set_splash_speed(0);
        if (ask_hook(hooks().show_inter, "show_inter", false, false, no_entity, -1))
            set_alarm(0, seconds(1));
        else
            w.perform(this, Event::user(2));
    } else if (n == 2) {
        if (!alive()) return;
        set_splash_speed(1);
        destroy();
        room_goto_ext("rm_menu", transition_none);
    }
}

void transition_to_menu_control::on_room_start() {
    World& w = world();
    if (w.room() == rm_free_res) {
        const Gfx& gfx = engine().gfx();
        auto* b = w.create<blur>(w.room_width() / 2, w.room_height() / 2, 0);
        if (gfx.gui_width() > 0) b->image_xscale = g().game_width / gfx.gui_width();
        if (gfx.gui_height() > 0) b->image_yscale = g().game_height / gfx.gui_height();
        b->sprite = screenshot;
        b->delete_sprite = true;
        w.perform(b, Event::user(0));
        create_zastavka(id(), 1, no_entity, -1, false);
        FreeRes();
    } else if (w.room() == "rm_menu") {
        destroy();
    }
}

void transition_to_menu_control::on_alarm(int n) {
    if (n == 0) world().perform(this, Event::user(2));
}

void transition_to_menu_control::on_async(const Message& m) {
    if (is_inter_end_report(m)) world().perform(this, Event::user(2));
}

void menu_transition_with_inter() {
    World& w = engine().world();
    if (w.exists<transition_to_menu_control>() || w.exists<zastavka>()) return;
    auto* t = w.create<transition_to_menu_control>(0, 0, 0);
    w.perform(t, Event::user(0));
}

bool is_inter_end_report(const Message& m) {
    const std::string id = message_id(m);
    if (id != "iron_source" && id != "admob") return false;
    const std::string action = message_text(m, "action");
    return message_text(m, "type") == "inter" && (action == "close" || action == "show");
}

}  // namespace lt
