#include "curriculum/language/btn_loc_back.h"

#include "curriculum/language/lang_control.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"

namespace lt {

void btn_loc_back::on_create() {
    btn::on_create();
    track_back_key = true;
    btn_set_spr(*this, "btn_rect", "arrow");
    if (g().current_mod == "XX") {
        visible = false;
        mt_enable = false;
    }
}

void btn_loc_back::on_back_key() {
    world().perform_user(lang_control::static_type(), lang_back_event);
}

void btn_loc_back::on_user_event(int n) {
    if (n == btn_click_event) world().perform_user(lang_control::static_type(), lang_back_event);
}

}  // namespace lt
