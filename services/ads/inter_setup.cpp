#include "services/ads/inter_setup.h"

#include "platform/runtime/engine.h"
#include "services/ads/mediation.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/transitions/blur.h"
#include "shell/transitions/transition_to_menu_control.h"
#include "shell/transitions/zastavka.h"

namespace lt {
namespace {

void set_splash_speed(double speed, bool jump_to_cover) {
    for (zastavka* z : engine().world().all<zastavka>()) {
        if (jump_to_cover) z->set_frame(splash_cover_jump);
        z->image_speed = speed;
    }
}

}  // namespace

void inter_setup::on_create() {
    persistent = true;
    prev_room = world().room();
}

void inter_setup::on_user_event(int n) {
    World& w = world();
    if (n == 0) {
        engine().audio().pause_all();
        screenshot = screen_to_sprite(true);
        prev_room = w.room();
        w.set_room_persistent(true);
        set_alarm(1, inter_setup_road_frames);
        w.goto_room(rm_inter);
    } else if (n == 1) {
        set_splash_speed(0, true);
        if (mediation* handle = w.first<mediation>())
            w.perform(handle, Event::user(mediation_show_event));
        set_alarm(0, seconds(1));
    } else if (n == 2) {
        set_alarm(0, 0);
        set_alarm(1, 0);
        set_splash_speed(1, false);
        w.goto_room(prev_room);
    }
}

void inter_setup::on_room_start() {
    World& w = world();
    if (w.room() == rm_inter) {
        const Gfx& gfx = engine().gfx();
        auto* b = w.create<blur>(w.room_width() / 2, w.room_height() / 2, 0);
        if (gfx.gui_width() > 0) b->image_xscale = g().game_width / gfx.gui_width();
        if (gfx.gui_height() > 0) b->image_yscale = g().game_height / gfx.gui_height();
        b->sprite = screenshot;
        b->delete_sprite = true;
        w.perform(b, Event::user(0));
        if (!create_zastavka(id(), 1, no_entity, -1, true)) {
            // A splash already runs and will not report to us: it covers the screen now.
            logging(log_warning, "inter_setup: a splash is already running; asking at once");
            w.perform(this, Event::user(1));
        }
        return;
    }
    engine().audio().resume_all();
    w.set_room_persistent(false);
    if (callback_obj && callback_event >= 0) w.perform_user(callback_obj, callback_event);
    destroy();
}

void inter_setup::on_alarm(int n) {
    if (n == 0) {
        dlog(std::string("ERROR : ") + type_name() + " : inter timeout");
    } else if (n == 1) {
        dlog(std::string("ERROR : ") + type_name() + " : curtain timeout, returning");
    } else {
        return;
    }
    world().perform(this, Event::user(2));
}

void inter_setup::on_async(const Message& m) {
    if (is_inter_end_report(m)) world().perform(this, Event::user(2));
}

}  // namespace lt
