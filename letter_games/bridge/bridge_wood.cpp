#include "letter_games/bridge/bridge_wood.h"

#include <algorithm>
#include <cmath>

#include "curriculum/ui/help_hand.h"
#include "letter_games/bridge/bridge_character.h"
#include "letter_games/bridge/bridge_cloud.h"
#include "letter_games/bridge/bridge_controller.h"
#include "letter_games/bridge/bridge_placement.h"
#include "letter_games/bridge/bridge_skeleton.h"
#include "platform/runtime/engine.h"
#include "services/ads/banner.h"
#include "shell/globals.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"
#include "shell/touch/layout.h"

namespace lt {
namespace {

constexpr double snap_distance = 100;
constexpr double back_speed = 70, gap_speed = 50;  // path speed and point speed alike

PathRef start_straight(double x, double y, double to_x, double to_y, double point_speed) {
    PathRef p = make_path(false);
    p->add_point(x, y, point_speed);
    p->add_point(x + 1, y, point_speed);
    p->add_point(to_x, to_y, point_speed);
    return p;
}

bool tutorial_first_word() {
    const bridge_controller* c = bridge_control();
    return c && c->tutorial && c->current_word == 0;
}

}  // namespace

void bridge_wood::on_create() {
    mt_enable = false;
    default_depth = depth;
    active_depth = depth - 2;
    // A plank pressed while it still appears flies back to where it was made.
    rest_x = x;
    rest_y = y;
}

bridge_placement* bridge_wood::gap() const {
    const bridge_controller* c = bridge_control();
    if (!c) return nullptr;
    for (bridge_placement* s : world().all<bridge_placement>())
        if (s->is_empty && s->my_letter == my_letter && s->bridge_index == c->current_word)
            return s;
    return nullptr;
}

void bridge_wood::on_left_press() {
    if (md || placed || snapping()) return;
    for (const bridge_wood* other : world().all<bridge_wood>())
        if (other != this && other->md) return;
    if (!tutorial_first_word())
        if (const bridge_controller* c = bridge_control()) help_stop(c->id());
    md = true;
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
    if (move_ == Move::Back) {
        path_end();
        move_ = Move::None;
    }
    if (skeleton_animation(*this) == "idle_1") {
        rest_x = x;
        rest_y = y;
        play_skeleton(*this, "action_1", false);
        snd("na_bridges_1");
    } else {
        play_skeleton(*this, "idle_3", true);
        can_drag = true;
    }
    depth = active_depth;
}

void bridge_wood::on_step() {
    if (!md || !can_drag) return;
    const Globals& gl = g();
    const double wx = std::clamp(mt_mouse_x + md_x, gl.view_x, gl.view_x + 3 * gl.game_width - 30);
    const double wy =
        std::clamp(mt_mouse_y + md_y, gl.view_y + 25, gl.view_y + gl.game_height - 25);
    x += (wx - x) / 2;
    y += (wy - y) / 2;
    ins_in_bounds_custom(*this, size_w, size_h, true, margin_x, margin_y);
    const bridge_placement* target = gap();
    if (target && std::hypot(target->x - x, target->y - y) < snap_distance) {
        md = false;
        mt_enable = false;
        world().perform(this, Event::user(1));
    }
}

void bridge_wood::on_end_step() {
    if (!md) return;
    if (banner_is_visible())
        ins_out_of_square2_custom(*this, size_w, size_h, get_banner_square(true), margin_x,
                                  margin_y, true);
    ins_out_of_square2_custom(*this, size_w, size_h, get_btnhome_square(), margin_x, margin_y,
                              true);
}

void bridge_wood::on_global_release() {
    if (!md) return;
    md = false;
    can_drag = false;
    world().perform(this, Event::user(0));
}

void bridge_wood::on_user_event(int n) {
    if (n == 0) fly_back();
    if (n == 1) snap();
}

void bridge_wood::fly_back() {
    path_ = start_straight(x, y, rest_x, rest_y, back_speed);
    path_start(path_, back_speed);
    move_ = Move::Back;
    bridge_event("2_fail_letter");
}

void bridge_wood::snap() {
    for (bridge_wood* w : world().all<bridge_wood>()) w->mt_enable = false;
    md = false;
    const bridge_controller* c = bridge_control();
    if (c) help_stop(c->id());
    bridge_placement* target = gap();
    if (!target) return;
    target->visible = false;
    path_ = start_straight(x, y, target->x, target->y, gap_speed);
    path_start(path_, gap_speed);
    move_ = Move::ToGap;
    if (c) bridge_event("3_letter_" + std::to_string(c->current_word + 1));
}

void bridge_wood::on_path_end() {
    const Move ended = std::exchange(move_, Move::None);
    path_ = nullptr;
    if (ended == Move::Back) {
        play_skeleton(*this, "action_2", false);
        depth = default_depth;
        snd("na_bridges_2");
        if (const bridge_controller* c = bridge_control()) world().perform_user(c->id(), 14);
    } else if (ended == Move::ToGap) {
        placed = true;
        play_skeleton(*this, "action_3", false);
        if (const bridge_character* r = bridge_rider()) depth = r->depth - 1;
        snd("na_bridges_3");
    }
}

void bridge_wood::on_animation_end() {
    const std::string a = skeleton_animation(*this);
    if (a == "action_0" || a == "action_2") {
        play_skeleton(*this, "idle_1", true);
    } else if (a == "action_1") {
        can_drag = true;
        play_skeleton(*this, "idle_3", true);
    } else if (a == "action_3") {
        play_skeleton(*this, "idle_3", true);
        depth = default_depth;
        if (bridge_cloud* b = world().first<bridge_cloud>()) b->leave();
        snd_lfplay("g_bridges_3");
    }
}

}  // namespace lt
