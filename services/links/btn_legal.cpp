#include "services/links/btn_legal.h"

#include "platform/runtime/engine.h"
#include "services/links/links.h"
#include "services/parental_gate/captcha_dlg.h"
#include "shell/draw/text_sprite.h"
#include "shell/hooks.h"

namespace lt {
namespace {

constexpr int label_size = 20;
constexpr int label_width = 400;
constexpr int label_style = 22;  // medium, centred, underlined

bool offline_says_so() {
    if (engine().device().online()) return false;
    call_hook(hooks().ins_dlg, "ins_dlg", std::string("no_inet"), false);
    return true;
}

}  // namespace

void btn_legal::dress(const std::string& key) {
    btn_align_type = 1;
    col = c_white;
    const std::string label = ask_hook(hooks().get_loc_text, "get_loc_text", std::string(), key);
    if (SpriteId s = get_spr_text(key, label, label_size, label_width, align_centre, align_centre,
                                  label_style))
        set_sprite(s);
}

void btn_legal::on_user_event(int n) {
    if (n == btn_click_event) {
        if (offline_says_so()) return;
        if (first_enter)
            captcha(id(), btn_gate_event);
        else
            open_page();
    } else if (n == btn_gate_event) {
        if (!offline_says_so()) open_page();
    }
}

void btn_privacy::on_create() {
    btn_legal::on_create();
    dress("privacy");
}

void btn_privacy::open_page() {
    privacy();
}

void btn_terms::on_create() {
    btn_legal::on_create();
    dress("terms");
}

void btn_terms::open_page() {
    terms();
}

}  // namespace lt
