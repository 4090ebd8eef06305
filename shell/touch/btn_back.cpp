#include "shell/touch/btn_back.h"

#include "platform/runtime/engine.h"

namespace lt {

void btnBack::on_create() {
    btn::on_create();
    track_back_key = true;
    btn_set_spr(*this, "btn_rect", "arrow");
}

void btnBack::on_back_key() {
    if (!btn_frozen) world().perform(this, Event::user(btn_click_event));
}

void btnBack::on_user_event(int n) {
    if (n == btn_click_event)
        world().create("win_end", world().room_width() / 2, world().room_height() / 2);
}

}  // namespace lt
