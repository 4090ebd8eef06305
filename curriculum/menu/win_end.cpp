#include "curriculum/menu/win_end.h"

#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "services/ads/mediation.h"
#include "services/promo/inter_promo_control.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/transitions/zastavka.h"

namespace lt {
namespace {

constexpr int go_on_event = 1;

}  // namespace

void win_end::on_create() {
    depth = -99999;
    persistent = true;
    if (auto* ads = world().first<mediation>())
        world().perform(ads, Event::user(mediation_hide_banner_event));
    letters_ = load_animation(splash_skeleton);
    if (letters_) set_sprite(letters_);
    image_speed = 1;
    if (SkeletonInstance* s = skeleton()) {
        s->set_animation("action", false);
        s->set_frame(0);
    } else {
        // Nothing to watch: go straight on.
        held_ = true;
        world().perform(this, Event::user(go_on_event));
    }
}

void win_end::on_step() {
    const SkeletonInstance* s = skeleton();
    if (held_ || !s || s->frame() < win_end_hold_frame) return;
    held_ = true;
    set_frame(win_end_hold_frame);
    image_speed = 0;
    hold_covered();
}

void win_end::hold_covered() {
    World& w = world();
    auto* ads = w.first<mediation>();
    if (g().ad != 1 || !ads) {
        w.perform(this, Event::user(go_on_event));
        return;
    }
    if (ads->time_inter && ads->int_load) {
        ads->cb_obj = id();
        ads->cb_ev = go_on_event;
        w.perform(ads, Event::user(mediation_show_event));
        return;
    }
    if (!ads->int_load) ads->set_alarm(mediation_load_alarm, seconds(2));
    auto* promo = w.first<InterPromo_control>();
    if (promo && promo->can_show) {
        // Wait for the promo to close (its close ends the adapter's callback), at most 5 s.
        ads->cb_obj = id();
        ads->cb_ev = go_on_event;
        set_alarm(0, seconds(5));
        w.perform(promo, Event::user(2));
        return;
    }
    if (promo) w.perform(promo, Event::user(1));
    w.perform(this, Event::user(go_on_event));
}

void win_end::on_alarm(int n) {
    if (n == 0) world().perform(this, Event::user(go_on_event));
}

void win_end::on_user_event(int n) {
    if (n != go_on_event || gone_on_) return;
    gone_on_ = true;
    set_alarm(0, 0);
    if (auto* ads = world().first<mediation>(); ads && ads->cb_obj == id()) {
        ads->cb_obj = no_entity;
        ads->cb_ev = -1;
    }
    room_goto_ext("rm_menu");
    if (!skeleton()) {
        destroy();
        return;
    }
    set_frame(win_end_resume_frame);
    image_speed = 1;
}

void win_end::on_animation_end() {
    if (!gone_on_) return;
    destroy();
}

void win_end::on_destroy() {
    sprite_safe_delete(letters_);
    if (auto* ads = world().first<mediation>()) ads->set_alarm(mediation_place_banner_alarm, 1);
}

}  // namespace lt
