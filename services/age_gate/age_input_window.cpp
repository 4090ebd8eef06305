#include "services/age_gate/age_input_window.h"

#include <cmath>
#include <string>

#include "platform/runtime/engine.h"
#include "platform/text/text_render.h"
#include "services/age_gate/age_gate_look.h"
#include "services/age_gate/age_gate_texts.h"
#include "services/age_gate/age_input_confirm.h"
#include "services/age_gate/age_input_link.h"
#include "services/age_gate/age_input_list.h"
#include "services/analytics/game_events.h"
#include "shell/draw/safe_sprite.h"
#include "shell/draw/text_sprite.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/view/setup_view.h"

namespace lt {
namespace {

// The room for the message, centred 180 units above the window's centre.
constexpr double message_box_w = 820, message_box_h = 116;

}  // namespace

void age_input_window::on_create() {
    mtObj::on_create();
    engine().audio().pause_all();
    dlog("AGE WINDOW");
    send_event("ads_counter", "age_gate", "age_request");
    safe_sprite_index(*this, age_gate_picture("window"));
    const AgeGateTexts& texts = age_gate_texts();
    message_ = _text_to_sprite(texts.message, 30, 6, 800);
    confirm_label_ = _text_to_sprite(texts.confirm, 30, 6, 300);
    World& w = world();
    auto* confirm = w.create<age_input_confirm>(x, y + 140, depth - 1);
    confirm->label = confirm_label_;
    auto* link = w.create<age_input_link>(0, 0, depth - 1);
    link->link_init(texts.privacy);
    link->x = g().view_x + 20;
    link->y = g().view_y + 20;
}

void age_input_window::on_room_start() {
    // The room's music starts at this room start, after the window paused everything.
    engine().audio().pause_all();
}

void age_input_window::on_step() {
    if (start) blink_c += 0.2;
}

void age_input_window::on_draw() {
    safe_draw_self(*this);
    Gfx& gfx = engine().gfx();
    gfx.draw_line(x - 80, y - 51, x + 78, y - 51, 5, age_black, 1);
    gfx.draw_line(x - 80, y + 50, x + 78, y + 50, 5, age_black, 1);
    const double frame_alpha = start ? 0.5 + 0.5 * std::sin(blink_c) : 1;
    safe_draw_sprite_ext(age_gate_picture("frame"), 0, x, y, 1, 1, 0, c_white, frame_alpha);
    const double scale = message_scale();
    safe_draw_sprite_ext(message_, 0, x, y - 180, scale, scale, 0, age_black, 1);
    draw_age_text(x, y, start ? "----" : std::to_string(year_of_age(age)), age_black);
}

double age_input_window::message_scale() const {
    // A message of more than three lines shrinks to stay inside the panel above the year.
    const Sprite* m = engine().gfx().sprites().get(message_);
    return m ? text_fit_scale(m->width, m->height, message_box_w, message_box_h) : 1;
}

void age_input_window::on_left_press() {
    if (press || std::abs(mt_mouse_x - x) > wind_x_size || std::abs(mt_mouse_y - y) > wind_y_size)
        return;
    press = true;
    open_wheel(start ? std::nullopt : std::optional<int>(age));
}

void age_input_window::on_global_release() {
    press = false;
}

void age_input_window::open_wheel(std::optional<int> on_age) {
    World& w = world();
    if (w.exists<age_input_list>()) return;
    auto* wheel = w.create<age_input_list>(x, y, depth - 2);
    wheel->age_list_set_start_year(on_age);
}

void age_input_window::close_gate() {
    World& w = world();
    for (age_input_list* wheel : w.all<age_input_list>()) wheel->close();
    for (Entity* e : w.all<age_input_confirm>()) e->destroy();
    for (Entity* e : w.all<age_input_link>()) e->destroy();
    destroy();
}

void age_input_window::on_destroy() {
    sprite_safe_delete(message_, confirm_label_);
}

void rm_age_input_setup() {
    setup_view();
    engine().world().create<age_input_window>(512, 287, -1);
}

}  // namespace lt
