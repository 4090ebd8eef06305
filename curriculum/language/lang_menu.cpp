#include "curriculum/language/lang_menu.h"

#include "platform/runtime/engine.h"
#include "services/analytics/metrics.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void lang_menu::on_create() {
    btn::on_create();
    btn_set_spr(*this, "btn_text_1");
    const std::string& mod = g().current_mod;
    // Before a language is chosen there is no plate to show.
    if (mod != "XX") spr = loadSprite("UI/icons/language/" + mod + ".png", "spr_lang_pic_" + mod);
    col = c_white;
}

void lang_menu::on_left_press() {
    btn::on_left_press();
    metrica_flag("first_action_menu");
}

void lang_menu::on_user_event(int n) {
    if (n == btn_click_event) world().perform(this, Event::user(btn_gate_event));
    if (n == btn_gate_event) room_goto_ext("rm_langSel");
}

}  // namespace lt
