#include "services/promo/ipromo_control.h"

#include "platform/device/promo_service.h"
#include "platform/runtime/engine.h"
#include "services/promo/ipromo.h"
#include "shell/globals.h"
#include "shell/utils.h"

namespace lt {

void ipromo_control::on_create() {
    persistent = true;
    initialize = engine().device().is_desktop();
    engine().service<PromoService>().icon().start(0);
}

void ipromo_control::on_async(const Message& m) {
    if (message_id(m) != "IPromo") return;
    initialize = true;
    set_alarm(1, seconds(2));
}

void ipromo_control::on_room_start() {
    if (world().room() == "rm_menu") set_alarm(1, seconds(1));
}

void ipromo_control::on_alarm(int n) {
    if (n != 1) return;
    set_alarm(1, seconds(5));
    Engine& e = engine();
    World& w = world();
    const bool ready = initialize && w.room() == "rm_menu" && e.device().online() && g().ad == 1 &&
                       w.all("dlg").empty() && w.all("captcha_dlg").empty() &&
                       !w.exists<ipromo>() &&
                       (e.device().is_desktop() || e.service<PromoService>().icon().valid());
    if (!ready) return;
    set_alarm(1, -1);
    w.create<ipromo>(240, g().view_y, ipromo_depth);
}

}  // namespace lt
