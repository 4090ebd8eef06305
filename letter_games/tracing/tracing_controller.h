#pragma once
// The tracing room's controller (placed in the room's layout): the background, the letter picture
// and its fade-in, the intro, the stroke parts, the items of each stroke and the room's analytics.

#include <string>

#include "platform/engine/entity.h"

namespace lt {

class tracing_controller : public Entity {
    LT_ENTITY(tracing_controller, Entity)

    static constexpr int MAX_ELEMENTS = 6;  // stroke indices tried

    bool dev_mode = false;  // part placement mode: desktop build, Shift held at the room's start
    std::string symbol_name;
    SpriteId symbol_sprite;
    int symbol_color = c_white;
    double symbol_alpha = 0;
    bool spawn_symbol = false;    // the intro is over: the letter picture fades in
    bool symbol_spawned = false;  // the letter stands whole: the strokes are built
    SpriteId background_sprite;
    std::string item_name;
    SpriteId item_sprite, item_big_sprite;
    double symbol_x = 512, symbol_y = 288;
    double character_spawn_x = 200;
    double depth_character = -11;
    bool tracing_finished = false;   // the last stroke is done
    bool symbol_alpha_down = false;  // the close-up has begun: the parts fade out
    int current_element = 0;         // the stroke in play, from 1; 0 before the first

    void on_create() override;
    void on_alarm(int n) override;
    // 0: places the items of the stroke that has just started; 1: starts the intro.
    void on_user_event(int n) override;
    void on_draw() override;
    void on_room_end() override;
    void on_destroy() override;

private:
    void build_strokes();
    void place_items();
};

// The room's controller, or null.
tracing_controller* tracing_control();
// "tutor_tracing" is still due.
bool tracing_tutorial_due();
// Sends ("{letter}", "contour_<n>", value).
void send_contour_event(int n, const char* value);

}  // namespace lt
