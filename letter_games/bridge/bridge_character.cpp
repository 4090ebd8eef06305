#include "letter_games/bridge/bridge_character.h"

#include <cmath>

#include "curriculum/letter_round.h"
#include "curriculum/use_counts.h"
#include "letter_games/bridge/bridge_assets.h"
#include "letter_games/bridge/bridge_cloud.h"
#include "letter_games/bridge/bridge_controller.h"
#include "letter_games/bridge/bridge_skeleton.h"
#include "letter_games/bridge/bridge_wood.h"
#include "letter_games/props/platformer_letter.h"
#include "platform/runtime/engine.h"
#include "services/ads/show_inter.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"
#include "shell/transitions/zastavka.h"
#include "shell/view/camera_control.h"

namespace lt {
namespace {

constexpr double walk_speed = 40;  // path speed and point speed: 16 units a step
constexpr double bubble_dx = 500, bubble_y = 240;
constexpr double half_wood = bridge_wood_width / 2;
constexpr double over_plank = 50;  // its feet on a plank, above the slot's centre

bool voice_playing() {
    return engine().world().exists<fsnd>();
}

}  // namespace

bridge_character* bridge_rider() {
    return engine().world().first<bridge_character>();
}

void bridge_character::on_create() {
    set_sprite(load_bridge_rider());
    play_skeleton(*this, "idle_right", true);
}

void bridge_character::on_user_event(int n) {
    if (n == 0) walk();
    if (n == 1) show_bubble();
    if (n == 2) {
        g().infinite_game = true;
        show_inter(false);
        room_goto_ext("rm_game_bridge");
    }
}

void bridge_character::show_bubble() {
    const bridge_controller* c = bridge_control();
    if (!c || c->current_word >= bridge_word_count) return;
    auto* b = world().create<bridge_cloud>(x + bubble_dx, bubble_y, depth + 1);
    b->show(c->bridge_words[static_cast<std::size_t>(c->current_word)]);
}

void bridge_character::walk() {
    bridge_controller* c = bridge_control();
    if (!c || c->current_word >= bridge_word_count) return;
    const BridgeSpan& bridge = c->scene.bridges[static_cast<std::size_t>(c->current_word)];
    const ArcPoint& next_island = c->scene.islands[static_cast<std::size_t>(c->current_word) + 1];
    walk_path = make_path(true);
    walk_path->add_point(x, y, walk_speed);
    if (!bridge.slots.empty()) {
        walk_path->add_point(bridge.slots.front().x - half_wood, bridge.slots.front().y,
                             walk_speed);
        for (const ArcPoint& s : bridge.slots)
            walk_path->add_point(s.x, s.y - over_plank, walk_speed);
        walk_path->add_point(bridge.slots.back().x + half_wood, bridge.slots.back().y, walk_speed);
    }
    walk_path->add_point(next_island.x, bridge_rider_y, walk_speed);
    ++c->current_word;
    path_start(walk_path, walk_speed);
    camera_moved = false;
    play_skeleton(*this, "action_go", true);
    stop_walk_sound();
    walk_sound = snd("na_bridges_4", true);
}

void bridge_character::on_step() {
    if (walk_path && path() == walk_path && !camera_moved && path_position >= 0.5) pan_camera();
}

void bridge_character::pan_camera() {
    camera_moved = true;
    const bridge_controller* c = bridge_control();
    camera_control* cam = world().first<camera_control>();
    if (!c || !cam || !walk_path || walk_path->points().empty()) return;
    const Globals& gl = g();
    cam->target_x = c->current_word >= bridge_word_count
                        ? c->scene.islands.back().x
                        : walk_path->points().back().x +
                              (gl.game_width / 2 - std::abs(bridge_rider_x - gl.view_x));
    for (bridge_wood* w : world().all<bridge_wood>())
        if (!w->placed) hold_on_screen(*w);
}

void bridge_character::on_path_end() {
    walk_path = nullptr;
    stop_walk_sound();
    const bridge_controller* c = bridge_control();
    if (c && c->current_word >= bridge_word_count) {
        if (!voice_playing()) randomInsp();
        play_skeleton(*this, "idle9", false);
        return;
    }
    play_skeleton(*this, "idle_right", true);
    show_bubble();
    if (!voice_playing()) snd_lfplay("g_bridges_1");
}

void bridge_character::on_animation_end() {
    if (skeleton_animation(*this) == "idle9") end_round();
}

void bridge_character::end_round() {
    g().setting.set("tutor_bridge", 0);
    g().setting.save();
    const bridge_controller* c = bridge_control();
    if (c && c->infinite_mode) {
        decrease_letter_priority(c->symbol_name, true);
        if (!world().exists<zastavka>()) create_zastavka(id(), 2);
    } else {
        next_game();
    }
}

void bridge_character::stop_walk_sound() {
    if (walk_sound.valid()) engine().audio().stop(walk_sound);
    walk_sound = {};
}

void bridge_character::on_destroy() {
    stop_walk_sound();
}

}  // namespace lt
