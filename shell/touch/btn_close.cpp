#include "shell/touch/btn_close.h"

#include "platform/runtime/engine.h"

namespace lt {

void btn_close::on_create() {
    btn::on_create();
    btn_auto_align = false;
    btn_set_spr(*this, "btn_rect_orange", "cross_big");
}

void btn_close::on_user_event(int n) {
    if (n == btn_click_event) world().perform_user(obj, ev);
}

}  // namespace lt
