#include "letter_games/platformer/platformer_character.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "curriculum/ui/help_hand.h"
#include "letter_games/platformer/platformer_assets.h"
#include "letter_games/platformer/platformer_control.h"
#include "letter_games/platformer/platformer_item.h"
#include "letter_games/platformer/platformer_platform.h"
#include "letter_games/props/character_sfx.h"
#include "letter_games/props/platformer_letter.h"
#include "letter_games/props/toilet.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr double runner_scale = 0.5;
constexpr double mix_seconds = 0.2;
constexpr double landing_reach = 2;     // steps of the falling speed ahead that count as landed
constexpr double catch_above = 5;       // a platform line this far above the feet is caught
constexpr double catch_back = 25;       // the platform must reach this far right of the runner
constexpr double cabin_run_speed = 20;  // and its animation speed 2
constexpr double cabin_hop_from = 100;  // the hop into the cabin starts this far before it
constexpr double cabin_slowest = 5;
constexpr double no_toilet_reach = 99;
constexpr int space_key = ' ';

// The hint hand's place on the screen (reference stage).
constexpr double hint_x = 800, hint_y = 288;

}  // namespace

platformer_character* platformer_runner() {
    return engine().world().first<platformer_character>();
}

void platformer_character::on_create() {
    ground_line = y;
    ground_y = y;
    set_sprite(load_platformer_runner());
    image_xscale = image_yscale = runner_scale;
    if (SkeletonInstance* s = skeleton()) {
        s->set_mix(anim_rise, anim_fall, mix_seconds);
        s->set_mix(anim_run, anim_fall, mix_seconds);
    }
    start_running();
}

void platformer_character::play(const char* animation, bool loop) {
    if (SkeletonInstance* s = skeleton()) s->set_animation(animation, loop);
}

double platformer_character::frame() const {
    const SkeletonInstance* s = skeleton();
    return s ? s->frame() : 0;
}

void platformer_character::stop_sound() {
    engine().audio().stop(current_sound);
    current_sound = {};
}

void platformer_character::on_user_event(int n) {
    if (n == 1) jump_request();
    if (n == 2) start_running();
    if (n == 4) stop_sound();
}

void platformer_character::jump_request() {
    if (!can_jump) {
        refused_tap = engine().clock().millis();
        return;
    }
    stop_sound();
    current_sound = landing_sfx();
    can_jump = false;
    state = State::jump;
    play(anim_jump, false);
    ground_y = ground_line;
    current_platform = no_entity;
}

void platformer_character::start_running() {
    state = State::run;
    play(anim_run, true);
    refused_tap.reset();
    stop_sound();
    current_sound = snd(current_platform ? "na_platformer_2" : "na_platformer_1", true);
}

void platformer_character::on_step() {
    if (!move) return;
    switch (state) {
        case State::run:
            step_run();
            break;
        case State::jump:
            step_jump();
            break;
        case State::fly_up:
            step_fly_up();
            break;
        case State::fly_down:
            step_fly_down();
            break;
        case State::grounding:
            step_grounding();
            break;
        case State::wc_run:
            step_wc_run();
            break;
        case State::wc_idle:
            step_wc_idle();
            break;
    }
    pick_up();
}

void platformer_character::fall() {
    stop_sound();
    can_jump = false;
    current_platform = no_entity;
    ground_y = ground_line;
    state = State::fly_down;
    play(anim_fall, true);
}

void platformer_character::step_run() {
    if (y < ground_line) {
        // On a platform: walking off its right edge drops the runner.
        const Entity* p = world().get(current_platform);
        if (!p || x > p->bbox().right) fall();
    }
    x += run_speed;
    if (state == State::run && wc_run && y >= ground_line) {
        image_speed = 2;
        run_speed = cabin_run_speed;
        can_jump = false;
        engine().audio().set_pitch(current_sound, run_speed * 0.1);
        state = State::wc_run;
        const toilet* t = world().first<toilet>();
        if (!t) wc_fallback_target_ = x + no_toilet_reach;
    }
}

void platformer_character::step_jump() {
    x += run_speed;
    if (std::ceil(frame()) >= take_off_frame) {
        y_speed = jump_speed;
        state = State::fly_up;
    }
}

void platformer_character::step_fly_up() {
    y_speed += gravitation;
    y += y_speed;
    x += run_speed;
    if (y_speed >= 0) {
        play(anim_fall, true);
        state = State::fly_down;
    }
}

void platformer_character::step_fly_down() {
    y_speed = std::min(y_speed + gravitation, max_fall_speed);
    y += y_speed;
    x += run_speed;
    catch_or_leave_platform();
    if (y + landing_reach * y_speed >= ground_y) {
        state = State::grounding;
        play(anim_landing, false);
        y_speed = 0;
        stop_sound();
        current_sound = jump_sfx();
    }
}

void platformer_character::catch_or_leave_platform() {
    if (current_platform) {
        const Entity* p = world().get(current_platform);
        if (!p || x + grab_dist > p->bbox().right || y > p->y) {
            current_platform = no_entity;
            ground_y = ground_line;
        }
        return;
    }
    for (const platformer_platform* p : world().all<platformer_platform>()) {
        const BoundingBox b = p->bbox();
        if (p->y >= y - catch_above && b.left < x + grab_dist && b.right > x + catch_back) {
            current_platform = p->id();
            ground_y = p->y;
            return;
        }
    }
}

void platformer_character::step_grounding() {
    if (const SkeletonInstance* s = skeleton(); s && s->frame_count() > 0)
        y += (ground_y - y) * (s->frame() / s->frame_count());
    x += run_speed;
    can_jump = !(wc_run && ground_y == ground_line);
    if (!can_jump || !refused_tap) return;
    const bool fresh = engine().clock().millis() - *refused_tap <= jump_attempt_deelay;
    refused_tap.reset();
    if (fresh) {
        y = ground_y;
        jump_request();
    }
}

void platformer_character::step_wc_run() {
    // The toilet's x already holds its door's offset from the build point.
    const toilet* t = world().first<toilet>();
    const double target = t ? t->x : wc_fallback_target_.value_or(x + no_toilet_reach);
    x += run_speed;
    const double distance = target - x;
    if (distance <= cabin_hop_from) {
        run_speed = std::max(cabin_slowest, run_speed - 1);
        y -= 15 * std::sin(0.3 + 2.8 * distance / cabin_hop_from);
    }
    if (x < target - 1) return;
    x = target;
    play(anim_cabin, false);
    stop_sound();
    current_sound = snd("na_platformer_6");
    state = State::wc_idle;
    if (!is_endless_platformer()) send_jumps_event({"4_finish"});
}

void platformer_character::step_wc_idle() {
    if (image_speed == 0 || frame() < door_close_frame) return;
    image_speed = 0;
    platformer_control* ctl = platformer_ctl();
    toilet* t = world().first<toilet>();
    if (!t) {
        // Nothing to close: the round goes on as if the door had shut.
        if (ctl) world().perform(ctl, Event::user(platformer_control::ev_door_closed));
        return;
    }
    t->callback_obj = ctl ? ctl->id() : no_entity;
    t->callback_event = platformer_control::ev_door_closed;
    world().perform(t, Event::user(1));
}

void platformer_character::pick_up() {
    for (platformer_item* item : world().all<platformer_item>()) {
        if (item->fading || std::hypot(item->x - x, item->y - y) >= item->pick_distance) continue;
        world().perform(item, Event::user(1));
        show_hint = false;
    }
    platformer_control* ctl = platformer_ctl();
    for (platformer_letter* letter : world().all<platformer_letter>()) {
        if (letter->collected) continue;
        if (std::hypot(letter->x - x, letter->y - y) < letter->pick_distance) {
            world().perform(letter, Event::user(1));
            if (ctl) world().perform(ctl, Event::user(platformer_control::ev_letter_counted));
        } else if (letter->check_pick_fail && x - letter->x > letter->pick_distance) {
            letter->check_pick_fail = false;
            const std::string floor = std::to_string(letter->my_floor + 1);
            if (ctl) world().perform(ctl, Event::user(platformer_control::ev_next_attempt));
            if (is_endless_platformer())
                send_jumps_event({"2_letter_fail", "platform_" + floor});
            else
                send_jumps_event({"2_letter_fail_platform_" + floor});
        }
    }
}

void platformer_character::on_end_step() {
    if (tutorial_check || show_hint) hint();
}

void platformer_character::hint() {
    double distance = 999;
    for (const platformer_platform* p : world().all<platformer_platform>())
        if (p->slot == PlatformSlot::Item && p->my_floor == 0 && p->x > x)
            distance = std::abs(p->bbox().left - x);
    if (distance > hint_distance) return;
    if (tutorial_check)
        show_help({hint_x, hint_y}, "click", id(), 1);
    else
        show_help({hint_x, hint_y}, "click");
    snd_lfplay("g_platformer_2");
    tutorial_check = false;
    show_hint = false;
    send_jumps_event({"0_hint"});
}

void platformer_character::on_animation_end() {
    const SkeletonInstance* s = skeleton();
    const std::string a = s ? s->animation() : std::string();
    if (a == anim_jump) {
        play(anim_rise, true);
        state = State::fly_up;
    } else if (a == anim_landing) {
        y = ground_y;
        start_running();
    } else if (a == anim_cabin) {
        image_speed = 0;
    }
}

void platformer_character::on_key_press(int key) {
    if (key == space_key && engine().device().is_desktop()) move = !move;
}

void platformer_character::on_destroy() {
    stop_sound();
}

}  // namespace lt
