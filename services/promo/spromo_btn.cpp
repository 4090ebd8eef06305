#include "services/promo/spromo_btn.h"

#include "platform/runtime/engine.h"
#include "services/promo/spromo.h"
#include "services/promo/spromo_gamepad_btn.h"
#include "services/promo/spromo_panel.h"
#include "shell/hooks.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void spromo_btn::on_create() {
    set_alarm(0, 15);
}

void spromo_btn::on_left_press() {
    Engine& e = engine();
    if (!e.device().online()) {
        call_hook(hooks().ins_dlg, "ins_dlg", std::string("no_inet"), false);
        return;
    }
    press = true;
    e.device().open_url(url);
}

void spromo_btn::on_alarm(int n) {
    if (n != 0) return;
    set_alarm(0, 15);
    if (!press) return;
    World& w = world();
    for (spromo_btn* b : w.all<spromo_btn>()) b->destroy();
    for (spromo_gamepad_btn* g : w.all<spromo_gamepad_btn>()) g->destroy();
    if (auto* strip = w.first<SPromo>()) strip->set_alarm(0, 1);
}

void spromo_btn::on_draw() {
    if (!engine().gfx().sprites().exists(sprite())) {
        destroy();
        return;
    }
    draw_in_strip(*this);
}

void spromo_btn::on_destroy() {
    sprite_safe_delete(sprite());
}

}  // namespace lt
