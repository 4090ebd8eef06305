#include "services/parental_gate/cap_btn.h"

#include "platform/runtime/engine.h"
#include "services/parental_gate/captcha_dlg.h"
#include "services/parental_gate/fitted_text.h"

namespace lt {

void capBtn::on_create() {
    btn::on_create();
    btn_auto_align = false;
    btn_set_spr(*this, "btn_captcha");
    image_xscale = image_yscale = 1.5;
}

void capBtn::on_user_event(int n) {
    if (n != btn_click_event) return;
    if (auto* gate_dlg = world().get<captcha_dlg>(gate)) {
        gate_dlg->otvet = num;
        world().perform(gate_dlg, Event::user(captcha_answer_event));
    }
}

void capBtn::on_draw() {
    btn::on_draw();
    draw_text_fitted(x, y, ind, fnt_captcha_answer, c_white, sprite_width() - 20,
                     sprite_height() - 20);
}

}  // namespace lt
