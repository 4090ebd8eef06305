/*
 * Takes a bubble through coming up, rising and ending in a pop or an escape, with the skeleton's
 * current animation serving as its state. "action_1" is the coming up, whose end starts the rise
 * along a path, and "action_2" is the pop, whose end destroys the bubble. What it carries is a
 * separate entity that is moved along during the rise, and the controller is told when the round's
 * letter appears, is popped or escapes.
 */
#include "infinite_games/bath/bath_bubble.h"

#include "infinite_games/bath/bath_assets.h"
#include "infinite_games/bath/bath_controller.h"
#include "infinite_games/bath/bath_item.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr double rise_speed = 20, rise_point_speed = 20;  // 4 units a frame
constexpr double escape_above = 150;                      // above the top of the view

const char* const group = "soap_bubbles";

bool voice_playing() {
    return engine().world().exists<fsnd>();
}

}  // namespace

void bath_bubble::on_create() {
    snd("na_bath_1");
}

void bath_bubble::start(const std::string& skin) {
    set_sprite(load_bath_bubble());
    SkeletonInstance* s = skeleton();
    if (!s) {
        rise();  // no skeleton to come up with (a missing file): it just rises
        return;
    }
    s->set_skin(skin);
    s->set_animation("action_1", false);
}

bool bath_bubble::carries_target() const {
    const bath_controller* ctl = bath_ctl();
    return ctl && target_item_name == ctl->true_symbol;
}

std::string bath_bubble::animation() const {
    const SkeletonInstance* s = skeleton();
    return s ? s->animation() : std::string();
}

void bath_bubble::rise() {
    path_up = make_path(false);
    // The point speed is a percentage of the path speed: 20 * 20 / 100 = 4. From y = 330 with the
    // view's top at 0, the 480 units up to -150 take 120 frames.
    path_up->add_point(x, y, rise_point_speed);
    path_up->add_point(x, g().view_y - escape_above, rise_point_speed);
    path_start(path_up, rise_speed);
}

void bath_bubble::on_animation_end() {
    const std::string a = animation();
    if (a == "action_1") {
        // The name matched, so there is a skeleton and `s` can't be null here.
        SkeletonInstance* s = skeleton();
        if (carries_target()) {
            s->set_animation("idle_2", true);
            if (bath_controller* ctl = bath_ctl()) {
                // The id must be stored before the event goes out, because the controller's
                // handler looks the bubble up through it.
                ctl->calling_bubble = id();
                world().perform(ctl, Event::user(2));
            }
        } else {
            s->set_animation("idle", true);
        }
        rise();
    } else if (a == "action_2") {
        destroy();
    }
}

void bath_bubble::on_end_step() {
    if (!on_path()) return;
    if (Entity* item = world().get(target_item)) {
        item->x = x;
        item->y = y;
    }
}

void bath_bubble::on_left_press() {
    const std::string a = animation();
    // A bubble still coming up can't be popped yet, and one already popping must not count twice.
    if (a == "action_1" || a == "action_2") return;
    snd("na_bath_2");
    // Leaving the path also stops the end step from carrying the item, so a falling toy is no
    // longer pulled back to the bubble.
    path_end();
    if (SkeletonInstance* s = skeleton()) s->set_animation("action_2", false);
    auto* item = world().get<bath_item>(target_item);
    bath_controller* ctl = bath_ctl();
    // Letters have one-character names, so a longer name means a toy. It returns early because the
    // toy must outlive its bubble.
    if (target_item_name.size() > 1) {
        ez_send_event(group, "4_taps", "toy");
        if (item) item->fall();
        if (!voice_playing()) snd_lfplay("g_bath_4");
        return;
    }
    if (carries_target()) {
        // The controller reads the item's position for the foam, so this comes before the item is
        // destroyed.
        if (ctl && item) ctl->target_popped(*item);
    } else {
        if (!voice_playing()) snd_lfplay("g_bath_3");
        ez_send_event(group, "4_taps", "letters");
    }
    world().destroy(target_item);
}

void bath_bubble::on_path_end() {
    world().destroy(target_item);
    destroy();
    if (!carries_target()) return;
    ez_send_event(group, "3_bubble_missing");
    if (bath_controller* ctl = bath_ctl()) ctl->last_true_letter_missed = true;
}

}  // namespace lt
