#pragma once
// Desktop builds: the developer console. Hotkeys jump between rooms, switch the language, fire the
// bridge's hint, take screenshots and switch the debug drawing; while `is_debug_mode` is on, an
// instance inspector driven from the numeric keypad creates, removes, picks, moves, rescales and
// edits entities. Start-up makes it in wave two; it lives for the run.

#include <optional>
#include <string>
#include <vector>

#include "devtools/console/inspector_vars.h"
#include "platform/engine/entity.h"

namespace lt {

class master : public Entity {
    LT_ENTITY(master, Entity)

    enum class Menu { main, create, destroy, focus, chosen_list, chosen_entity, variable };

    Menu menu = Menu::main;
    bool input = false;  // the text input line is open
    std::string text;    // what is typed into it
    std::string help;    // the overlay's help text, rebuilt by user event 0
    bool focus = false;  // picking near the mouse is armed
    std::vector<EntityId> focused_instances_array;
    EntityId the_choosen_one;  // none: nothing chosen
    // The variable being edited: its value and name once read; none while nothing is read.
    std::optional<InspectorValue> get_var;
    std::string var_name;
    bool draw_coords = false;
    std::string cursor = "|";

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_mouse_wheel(int direction) override;
    void on_user_event(int n) override;
    void on_room_start() override;
    void on_room_end() override;
    void on_draw() override;
    void on_draw_gui() override;

private:
    // True when the key is a hotkey (handled, or taken without effect).
    bool hotkey(int key);
    void inspector_key(int key);
    void menu_key(int key);
    void enter_typed();
    void choose_key(int key);
    void chosen_key(int key);
    void variable_enter();
    void open_input();
    void close_input();
    void to_main_menu();
    void pick_near_mouse();
    Entity* chosen() const;
    void rebuild_help();
    void draw_overlay();
};

// Prints "***", each value on a line of its own, and "***" to the debug output.
void deb_msg(const std::vector<std::string>& values);

// Desktop builds only: the console's cursor blinks on alarm 0.
inline constexpr int master_blink_frames = 30;

}  // namespace lt
