/*
 * Runs the horn as a held button: a press fades its sound up and honks, an alarm repeats the honk,
 * and the release silences both. The sound is one loop, started at gain 0 on creation and stopped
 * on destroy, so holding only changes its gain. md pairs a press with its release, and each honk
 * goes through event 15 to the birds and the race controller.
 */
#include "infinite_games/race/race_btn_horn.h"

#include "infinite_games/race/race_assets.h"
#include "infinite_games/race/race_control.h"
#include "infinite_games/race/race_scenery.h"
#include "platform/skeleton/skeleton.h"
#include "services/analytics/game_events.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr int honk_every = 5;  // frames between honks while held

}  // namespace

void race_btn_horn::show(const char* animation, bool loop) {
    if (SkeletonInstance* sk = skeleton()) sk->set_animation(animation, loop);
}

void race_btn_horn::set_gain(double gain) {
    if (horn_sound.valid()) engine().audio().set_gain(horn_sound, gain, 100);
}

void race_btn_horn::on_create() {
    set_sprite(load_race_horn());
    show("idle_1", true);
    horn_sound = snd("na_race_2", true);
    if (horn_sound.valid()) engine().audio().set_gain(horn_sound, 0);
}

void race_btn_horn::on_left_press() {
    if (md) return;
    show("action_1", false);
    md = true;
    set_gain(1);
    on_user_event(15);
    ez_send_event("scooter", "3_tap_horn");
}

void race_btn_horn::on_global_release() {
    if (!md) return;
    md = false;
    show("action_2", false);
    set_gain(0);
    // Disarms the repeat: on_alarm does not look at md, so a pending alarm would honk once more
    // and arm itself again.
    set_alarm(0, 0);
}

void race_btn_horn::on_user_event(int n) {
    if (n != 15) return;
    bool first = true;
    for (race_bird* bird : world().all<race_bird>()) {
        if (!bird->visible || bird->flying) continue;
        if (!first) bird->play_sound = false;  // one bird sound a honk
        first = false;
        world().perform_user(bird->id(), 1);
    }
    set_alarm(0, honk_every);
    if (race_control* c = race_controller()) {
        c->btn_horn_tapped = true;
        c->horn_tutor_help = false;
        c->set_alarm(11, 0);
    }
}

void race_btn_horn::on_alarm(int n) {
    if (n == 0) on_user_event(15);
}

void race_btn_horn::on_animation_end() {
    const SkeletonInstance* sk = skeleton();
    if (!sk) return;
    // The press and release clips play once, then hand over to their idle loops.
    if (sk->animation() == "action_1") show("idle_2", true);
    if (sk->animation() == "action_2") show("idle_1", true);
}

void race_btn_horn::on_destroy() {
    if (horn_sound.valid()) engine().audio().stop(horn_sound);
}

}  // namespace lt
