/*
 * Runs one draggable letter from its fade-in to its place in the word. The letter and its tilt
 * must be set before event 0, which loads the picture and records that tilt as the resting one. A
 * press starts the drag, and the release picks one of two path flights: into a free slot of the
 * same letter, or back to the starting point. `hit`, set before the flight begins, tells the
 * shared path-end handler which of the two has ended.
 */
#include "infinite_games/assemble/assemble_letter.h"

#include <cmath>
#include <limits>
#include <string>

#include "curriculum/ui/help_hand.h"
#include "curriculum/ui/path_setup.h"
#include "infinite_games/assemble/assemble_assets.h"
#include "infinite_games/assemble/assemble_control.h"
#include "infinite_games/assemble/assemble_fade.h"
#include "infinite_games/assemble/assemble_letter_empty.h"
#include "infinite_games/assemble/drag_sounds.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "services/ads/banner.h"
#include "services/analytics/game_events.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/sound/snd.h"
#include "shell/touch/layout.h"

namespace lt {

namespace {

constexpr double letter_scale = 0.5;
constexpr double angle_ease = 0.4;  // of the way to the aimed angle each step
// The return speed grows with the distance: a letter dropped 200 units from home starts back at 5
// + 200 / 4 = 55.
constexpr double return_base_speed = 5, return_speed_per_unit = 5.0 / 20;
constexpr double return_end_speed = 1;  // percent of the path's speed at its end

// The nearest slot of those `accept` takes, and its distance; null when none is taken.
template <class Accept>
assemble_letter_empty* nearest_slot(const Entity& from, Accept accept, double& distance) {
    assemble_letter_empty* best = nullptr;
    distance = std::numeric_limits<double>::infinity();
    for (assemble_letter_empty* s : engine().world().all<assemble_letter_empty>()) {
        if (!accept(*s)) continue;
        const double d = std::hypot(s->x - from.x, s->y - from.y);
        // The comparison is strict, so of two slots equally far away the one met first wins.
        if (d < distance) {
            distance = d;
            best = s;
        }
    }
    return best;
}

bool any_letter_held() {
    for (const assemble_letter* l : engine().world().all<assemble_letter>())
        if (l->md) return true;
    return false;
}

}  // namespace

void assemble_letter::on_create() {
    image_alpha = 0;
    start_depth = depth;
    drag_depth = depth - 10;
    placed_depth = depth - 1;
}

void assemble_letter::on_user_event(int n) {
    if (n == 0) {
        image_xscale = image_yscale = letter_scale;
        set_sprite(load_assemble_letter(my_letter));
        if (SkeletonInstance* s = skeleton()) s->set_animation("idle", true);
        start_angle = image_angle;
    } else if (n == 1) {
        fly_back();
    }
}

void assemble_letter::on_step() {
    if (md) {
        draggable::on_step();
        ins_in_bounds(*this, true, margin_x, margin_y);
    }
    // An aim of 0 stands the letter upright while it is held and after a hit. The remaining angle
    // shrinks by 40 percent a step: a tilt of 30 becomes 18, then 10.8.
    const double aim = md || hit ? 0 : start_angle;
    image_angle += (aim - image_angle) * angle_ease;
    assemble_fade_step(*this, fade, fade_speed);
}

void assemble_letter::on_end_step() {
    // This runs after the step's drag and view bounds have moved the letter, so it corrects their
    // result.
    if (!md) return;
    if (banner_is_visible())
        ins_out_of_square2(*this, get_banner_square(true), margin_x, margin_y, true);
    ins_out_of_square2(*this, get_btnhome_square(), margin_x, margin_y, true);
}

void assemble_letter::on_left_press() {
    // One letter is dragged at a time, and one that is still fading in can't be taken. A hit
    // letter stays put because its slot is already claimed.
    if (any_letter_held() || hit || image_alpha < 1) return;
    draggable::on_left_press();
    if (assemble_control* ctl = assemble_ctl(); ctl && !ctl->tutorial) help_stop(ctl->id());
    snd("gc_drag_start");
    depth = drag_depth;
}

void assemble_letter::on_global_release() {
    if (!md) return;
    draggable::on_global_release();
    double d = 0;
    assemble_letter_empty* s = nearest_slot(
        *this,
        [&](const assemble_letter_empty& e) { return !e.occupied && e.my_letter == my_letter; }, d);
    if (!s || d >= s->place_radius) {
        drag_fail();
        on_user_event(1);
        return;
    }
    hit = true;
    // The slot is claimed at the drop, not on arrival: when a word has the same letter twice, the
    // second can't choose this slot while the first is still flying.
    s->occupied = true;
    slot = s->id();
    position = s->position;
    drag_success();
    path_setup_and_start(*this, path_, fly_speed, {s->x, s->y});
}

void assemble_letter::fly_back() {
    const double distance = std::hypot(xstart - x, ystart - y);
    path_setup_and_start(*this, path_, return_base_speed + distance * return_speed_per_unit,
                         {xstart, ystart}, {return_end_speed});
    double d = 0;
    // Unlike the search at the drop, this one accepts occupied slots and other letters, for the
    // report: an "a" dropped beside the slot of "b" sends "b_a".
    const assemble_letter_empty* s = nearest_slot(
        *this, [](const auto&) { return true; }, d);
    if (s && d <= s->place_radius)
        ez_send_event("word_clouds", "3_letter_fail",
                      std::string(1, s->my_letter) + "_" + std::string(1, my_letter));
    else
        ez_send_event("word_clouds", "4_action_fail");
}

void assemble_letter::on_path_end() {
    assemble_control* ctl = assemble_ctl();
    if (hit) {
        depth = placed_depth;
        world().destroy(slot);
        if (ctl) world().perform(ctl, Event::user(1));
        snd("na_cloud_1");
    } else {
        depth = start_depth;
    }
    if (ctl) ctl->arm_hint();
}

void assemble_letter::on_animation_end() {
    SkeletonInstance* s = skeleton();
    if (s && s->animation() == "action") s->set_animation("idle", true);
}

void assemble_letter::on_destroy() {
    sprite_safe_delete(sprite());
}

}  // namespace lt
