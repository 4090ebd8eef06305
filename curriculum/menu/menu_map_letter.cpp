#include "curriculum/menu/menu_map_letter.h"

#include <cmath>

#include "curriculum/letter_progress.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "services/analytics/metrics.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {
namespace {

constexpr double snap_distance = 10;

}  // namespace

void menu_map_letter::on_create() {
    btn::on_create();
    btn_auto_align = false;
}

void menu_map_letter::on_user_event(int n) {
    if (n == 0) {
        stage_cleared = get_level_progress(my_char);
        const SpriteId s = stage_cleared
                               ? loadSprite("UI/map/letters/cleared/" + my_char + ".png",
                                            "spr_menu_map_letter_" + my_char + "_cleared")
                               : loadSprite("UI/map/letters/blank/" + my_char + "_blank.png",
                                            "spr_menu_map_letter_" + my_char + "_blank");
        set_sprite(s);
    } else if (n == btn_click_event) {
        metrics().metrics_level_enter_source = "letter_map";
        g().current_letter = my_char;
        room_goto_ext(target_room());
        ez_send_event("letter_map", "2_letter_tap", my_char);
    }
}

std::string menu_map_letter::target_room() const {
    Engine& e = engine();
    if (e.device().is_desktop()) {
        const Input& in = e.input();
        if (in.key_held(keys::keypad_1)) return "rm_game_find_woods";
        if (in.key_held(keys::keypad_2)) return "rm_game_bridge";
        if (in.key_held(keys::keypad_3)) return "rm_game_platformer";
    }
    return "rm_game_tracing";
}

void menu_map_letter::on_left_press() {
    if (!dev_mode) {
        btn::on_left_press();
        return;
    }
    md = true;
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
}

void menu_map_letter::on_global_release() {
    md = false;
}

void menu_map_letter::on_step() {
    btn::on_step();
    if (dev_mode && md) follow_touch();
}

void menu_map_letter::follow_touch() {
    x = mt_mouse_x + md_x;
    y = mt_mouse_y + md_y;
    const auto tiles = world().all<menu_map_letter>();
    for (const menu_map_letter* other : tiles)
        if (other != this && std::abs(other->y - y) < snap_distance) y = other->y;
    for (const menu_map_letter* other : tiles)
        if (other != this && std::abs(other->x - x) < snap_distance) x = other->x;
}

void menu_map_letter::on_key_press(int key) {
    if (key != keys::tab || !engine().device().is_desktop()) return;
    dev_mode = !dev_mode;
    md = false;
    image_blend = dev_mode ? menu_map_layout_tint : c_white;
}

}  // namespace lt
