#include "shell/touch/btn_text.h"

#include "platform/runtime/engine.h"

namespace lt {

void btn_text::on_left_press() {
    if (btn_frozen || btn_pos != 0) return;
    btn_pos = btn_delta_pos;
    btn_start_scale_x = btn_start_scale_y = image_xscale;
    btn_end_scale_x = btn_end_scale_y = image_xscale * 0.95;
}

void btn_text::on_step() {
    if (btn_pos != 0 && advance_press()) world().perform(this, Event::user(btn_click_event));
}

}  // namespace lt
