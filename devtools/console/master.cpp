#include "devtools/console/master.h"

#include "curriculum/letter_round.h"
#include "devtools/console/language_cycle.h"
#include "devtools/console/screenshot_name.h"
#include "devtools/desktop/dev_mouse.h"
#include "platform/device/desktop_dialogs.h"
#include "platform/device/file_dialog.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/text/text_draw.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {
namespace {

constexpr int blink_alarm = 0;
constexpr int red = make_color_rgb(255, 0, 0);
constexpr double pick_radius = 100;

bool is_enter(int key) {
    return key == keys::enter || key == keys::keypad_enter;
}

// The number of a numpad digit key, 0 for any other key.
int numpad_digit(int key) {
    for (int n = 1; n <= 9; ++n)
        if (key == keys::keypad(n)) return n;
    return 0;
}

bool box_meets_circle(const BoundingBox& b, double cx, double cy, double r) {
    const double nx = std::clamp(cx, b.left, b.right), ny = std::clamp(cy, b.top, b.bottom);
    return (nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) <= r * r;
}

}  // namespace

void deb_msg(const std::vector<std::string>& values) {
    dlog("***");
    for (const std::string& v : values) dlog(v);
    dlog("***");
}

void master::on_create() {
    persistent = true;
    g().is_debug_mode = true;
    rebuild_help();
}

Entity* master::chosen() const {
    return world().get(the_choosen_one);
}

void master::on_step() {
    if (!input) return;
    Input& in = engine().input();
    text = in.typed_text();
}

void master::on_alarm(int n) {
    if (n != blink_alarm) return;
    cursor = cursor == "|" ? " " : "|";
    set_alarm(blink_alarm, master_blink_frames);
}

void master::on_key_press(int key) {
    if (hotkey(key)) return;
    inspector_key(key);
}

bool master::hotkey(int key) {
    if (key == keys::f12) {
        cycle_debug_language();
    } else if (key == keys::f11) {
        room_goto_ext("rm_game_bath");
    } else if (key == keys::f10) {
        next_game();
    } else if (key == keys::f2) {
        draw_coords = !draw_coords;
    } else if (key == keys::left || key == keys::right || key == keys::home ||
               key == keys::page_down || key == keys::keypad_plus || key == keys::keypad_minus ||
               key == keys::tab) {
        // Taken: the editors and the camera read these keys themselves.
    } else if (key == keys::space) {
        room_goto_ext("rm_path_redactor");
    } else if (key == keys::page_up) {
        for (Entity* bridge : world().all("bridge_controller")) bridge->set_alarm(10, 1);
    } else if (key == keys::del) {
        const std::filesystem::path file =
            engine().files().path_of(screenshot_name(engine().clock().now()));
        engine().gfx().request_screenshot(file);
    } else if (key == keys::keypad_multiply) {
        g().is_debug_mode = !g().is_debug_mode;
    } else {
        return false;
    }
    return true;
}

void master::on_mouse_wheel(int direction) {
    if (Entity* e = chosen()) {
        e->image_xscale += 0.05 * direction;
        e->image_yscale += 0.05 * direction;
    }
}

void master::inspector_key(int key) {
    if (!g().is_debug_mode) return;
    if (input) {
        Input& in = engine().input();
        if (key == keys::shift_right) {
            std::string typed = in.typed_text();
            if (!typed.empty()) typed.pop_back();
            in.set_typed_text(typed);
            text = typed;
            return;
        }
        if (ctrl_held()) {
            if (key == keys::character('v')) {
                in.set_typed_text(in.typed_text() + engine().service<DesktopDialogs>().clipboard());
                text = in.typed_text();
            }
            return;
        }
        text = in.typed_text();
    }
    menu_key(key);
    rebuild_help();
}

void master::menu_key(int key) {
    const int digit = numpad_digit(key);
    switch (menu) {
        case Menu::main:
            if (digit >= 1 && digit <= 3) {
                open_input();
                menu = digit == 1 ? Menu::create : digit == 2 ? Menu::destroy : Menu::focus;
                if (digit == 3) focus = true;
            }
            break;
        case Menu::create:
        case Menu::destroy:
        case Menu::focus:
            if (key == keys::end) {
                menu = Menu::main;
                close_input();
            } else if (is_enter(key)) {
                enter_typed();
            }
            break;
        case Menu::chosen_list:
            choose_key(key);
            break;
        case Menu::chosen_entity:
            chosen_key(key);
            break;
        case Menu::variable:
            if (is_enter(key)) {
                variable_enter();
            } else if (key == keys::end) {
                menu = Menu::chosen_entity;
                close_input();
                get_var.reset();
                var_name.clear();
            }
            break;
    }
}

void master::enter_typed() {
    const TypeInfo* type = engine().types().find(text);
    if (type == nullptr) {
        if (focus)
            pick_near_mouse();
        else
            deb_msg({"No such object"});
        return;
    }
    if (menu == Menu::create) {
        const auto [mx, my] = mouse_room();
        world().create(*type, mx, my, -10);
        deb_msg({"instance", text, "created!"});
    } else if (menu == Menu::destroy) {
        const std::vector<Entity*> all = world().all(*type);
        if (all.empty()) {
            deb_msg({"There is no instances of", text});
            return;
        }
        for (Entity* e : all) e->destroy();
        deb_msg({"ALL instances", text, "destroyed!"});
    } else {
        const std::vector<Entity*> all = world().all(*type);
        if (all.empty()) return;
        focused_instances_array.clear();
        for (Entity* e : all) focused_instances_array.push_back(e->id());
        close_input();
        menu = Menu::chosen_list;
    }
}

void master::pick_near_mouse() {
    const auto [mx, my] = mouse_room();
    std::vector<EntityId> picked;
    for (Entity* e : world().all())
        if (e != this && box_meets_circle(e->bbox(), mx, my, pick_radius))
            picked.push_back(e->id());
    if (picked.empty()) {
        deb_msg({"No objects mouseover"});
        return;
    }
    focused_instances_array = std::move(picked);
    close_input();
    menu = Menu::chosen_list;
}

void master::choose_key(int key) {
    const int n = numpad_digit(key);
    if (key == keys::end) {
        to_main_menu();
    } else if (n >= 1 && n <= static_cast<int>(focused_instances_array.size())) {
        Entity* e = world().get(focused_instances_array[static_cast<std::size_t>(n - 1)]);
        if (e == nullptr) return;
        the_choosen_one = e->id();
        e->image_blend = red;
        menu = Menu::chosen_entity;
    }
}

void master::chosen_key(int key) {
    Entity* e = chosen();
    if (key == keys::end) {
        if (e != nullptr) e->image_blend = c_white;
        to_main_menu();
        return;
    }
    if (e == nullptr) return;
    if (key == keys::keypad(1)) {
        open_input();
        menu = Menu::variable;
    } else if (key == keys::keypad(2)) {
        std::tie(e->x, e->y) = mouse_room();
    } else if (key == keys::keypad(3)) {
        e->destroy();
        the_choosen_one = {};
        to_main_menu();
    } else if (key == keys::keypad(4)) {
        const std::filesystem::path file = engine().service<FileDialog>().open("picture|*png");
        if (file.empty() || !std::filesystem::is_regular_file(file)) return;
        const std::string name =
            "dbg_spr_" + std::to_string(static_cast<long long>(engine().clock().millis()));
        e->set_sprite(loadSprite(asset_relative(file).generic_string(), name));
    }
}

void master::variable_enter() {
    Entity* e = chosen();
    if (e == nullptr) return;
    if (!get_var) {
        if (std::optional<InspectorValue> v = inspector_get(*e, text)) {
            get_var = std::move(v);
            var_name = text;
        }
    } else if (inspector_set(*e, var_name, text)) {
        get_var = inspector_get(*e, var_name);
    } else {
        deb_msg({"Not a number:", text});
    }
    engine().input().set_typed_text("");
    text.clear();
}

void master::open_input() {
    input = true;
    text.clear();
    engine().input().set_typed_text("");
    cursor = "|";
    set_alarm(blink_alarm, master_blink_frames);
}

void master::close_input() {
    input = false;
    set_alarm(blink_alarm, 0);
}

void master::to_main_menu() {
    menu = Menu::main;
    focus = false;
}

void master::on_user_event(int n) {
    if (n == 0) rebuild_help();
    if (n == 1) input ? close_input() : open_input();
}

void master::on_room_start() {
    dlog("ROOM START CURRENT TIME" +
         std::to_string(static_cast<long long>(engine().clock().millis())));
}

void master::on_room_end() {
    dlog("ROOM END CURRENT TIME" +
         std::to_string(static_cast<long long>(engine().clock().millis())));
    menu = Menu::main;
    close_input();
    rebuild_help();
}

}  // namespace lt
