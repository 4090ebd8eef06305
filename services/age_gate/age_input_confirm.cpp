#include "services/age_gate/age_input_confirm.h"

#include "platform/device/ad_service.h"
#include "platform/runtime/engine.h"
#include "services/age_gate/age_gate_look.h"
#include "services/age_gate/age_input_controller.h"
#include "services/age_gate/age_input_window.h"
#include "services/analytics/game_events.h"
#include "shell/draw/safe_sprite.h"

namespace lt {

void age_input_confirm::on_create() {
    btn::on_create();
    btn_sound = false;
    btn_auto_align = false;
    safe_sprite_index(*this, age_gate_picture("confirm"));
}

void age_input_confirm::on_draw() {
    btn::on_draw();
    safe_draw_sprite_ext(label, 0, x, y, image_xscale, image_yscale, image_angle, age_black,
                         image_alpha);
}

void age_input_confirm::on_user_event(int n) {
    if (n != btn_click_event) return;
    Engine& e = engine();
    World& w = e.world();
    auto* window = w.first<age_input_window>();
    if (!window) return;
    if (window->start) {
        window->open_wheel(std::nullopt);
        return;
    }
    const int age = window->age;
    e.service<AdService>().set_user_age(age);
    send_event("ads_counter", "age_gate", "age_input", age);
    send_event("ads_counter", "age_gate", "adult", age > 13 ? 1 : 0);
    e.audio().resume_all();
    const auto* controller = w.first<age_input_controller>();
    w.goto_room(controller ? controller->NameRoomMenu : std::string("rm_menu"));
    window->close_gate();
}

}  // namespace lt
