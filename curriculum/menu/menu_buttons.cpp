#include "curriculum/menu/menu_buttons.h"

#include "curriculum/letter_progress.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "services/analytics/metrics.h"
#include "services/parental_gate/captcha_dlg.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/rooms/room_change.h"

namespace lt {

std::string menu_play_letter() {
    const Globals& gl = g();
    if (is_all_letters_completed()) return gl.current_letter;
    return get_next_letter(gl.letters_order.front());
}

void menu_btn_play::on_create() {
    btn::on_create();
    btn_auto_align = false;
    btn_set_spr(*this, "btn_play");
}

void menu_btn_play::on_user_event(int n) {
    if (n != btn_click_event) return;
    g().current_letter = menu_play_letter();
    room_goto_ext("rm_game_tracing");
    send_main_menu_frist_tap("letter_play");
    ez_send_event("main_menu", "exit", "letter_play");
    metrics().metrics_level_enter_source = "letter_play";
}

void menu_btn_map::on_create() {
    btn::on_create();
    btn_auto_align = false;
    btn_set_spr(*this, "btn_map");
}

void menu_btn_map::on_user_event(int n) {
    if (n != btn_click_event) return;
    room_goto_ext("rm_menu_map");
    send_main_menu_frist_tap("letter_map");
    ez_send_event("main_menu", "exit", "letter_map");
}

void menu_btn_settings::on_create() {
    btn::on_create();
    btn_set_spr(*this, "btn_rect", "settings");
}

void menu_btn_settings::on_user_event(int n) {
    if (n == btn_click_event) {
        captcha(id(), btn_gate_event, std::nullopt,
                std::vector<std::string>{"settings", "captcha", ""});
        send_main_menu_frist_tap("settings");
        ez_send_event("settings", "captcha", "enter");
    } else if (n == btn_gate_event) {
        call_hook(hooks().ins_dlg, "ins_dlg", std::string("settings2"), true);
        ez_send_event("main_menu", "exit", "settings");
    }
}

void menu_btn_collection::on_create() {
    btn::on_create();
    btn_auto_align = false;
    btn_set_spr(*this, "btn_book");
}

void menu_btn_collection::on_user_event(int n) {
    if (n != btn_click_event) return;
    send_main_menu_frist_tap("collection_book");
    ez_send_event("main_menu", "exit", "collection_book");
}

}  // namespace lt
