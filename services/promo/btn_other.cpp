#include "services/promo/btn_other.h"

#include <string>

#include "platform/runtime/engine.h"
#include "services/promo/promo_links.h"
#include "shell/draw/text_sprite.h"
#include "shell/hooks.h"

namespace lt {

void btnOther::on_create() {
    btn::on_create();
    btn_set_spr(*this);
    const std::string label =
        ask_hook(hooks().get_loc_text, "get_loc_text", std::string(), std::string("other_games"));
    spr = _text_to_sprite(label, 22, text_style_ui, 150);
    delete_spr = true;
    spr_disp.x = -30;
    spr_disp.y = 5;
}

void btnOther::on_user_event(int n) {
    if (n != btn_click_event) return;
    Engine& e = engine();
    if (!e.device().online()) {
        call_hook(hooks().ins_dlg, "ins_dlg", std::string("no_inet"), false);
        return;
    }
    e.device().open_url(developer_page(e.device().is_ios()));
}

}  // namespace lt
