#include "services/age_gate/age_input_btn.h"

#include "platform/runtime/engine.h"
#include "services/age_gate/age_gate_look.h"
#include "services/age_gate/age_gate_texts.h"
#include "shell/draw/safe_sprite.h"
#include "shell/draw/text_sprite.h"

namespace lt {

void age_input_btn::on_create() {
    mtObj::on_create();
    mt_enable = false;
    set_alarm(0, 5);
}

void age_input_btn::set_type(int button_type, EntityId owner) {
    btn_type = button_type;
    wheel = owner;
    // The two halves of one bar: Cancel on the left, OK on the right.
    safe_sprite_index(*this, age_gate_picture(btn_type == age_btn_ok ? "ok" : "cancel"));
    const AgeGateTexts& texts = age_gate_texts();
    sprite_safe_delete(label_);
    // OK ends 45 units right of the button's centre; Cancel starts 45 units left of it.
    label_ = btn_type == age_btn_ok
                 ? text_sprite_align(_text_to_sprite(texts.ok, 30, 5, 300), align_end, align_centre)
                 : text_sprite_align(_text_to_sprite(texts.cancel, 30, 4, 300), align_start,
                                     align_centre);
}

void age_input_btn::on_alarm(int n) {
    if (n == 0) mt_enable = true;
}

void age_input_btn::on_draw() {
    safe_draw_self(*this);
    safe_draw_sprite_ext(label_, 0, x + 90 * btn_type - 45, y - 2, 1, 1, 0, age_button_blue, 1);
}

void age_input_btn::on_left_press() {
    if (md) return;
    md = true;
    world().perform_user(wheel, btn_type);
}

void age_input_btn::on_global_release() {
    md = false;
}

void age_input_btn::on_destroy() {
    sprite_safe_delete(label_);
}

}  // namespace lt
