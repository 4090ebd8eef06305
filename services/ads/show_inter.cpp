#include "services/ads/show_inter.h"

#include "platform/runtime/engine.h"
#include "services/ads/inter_setup.h"
#include "services/ads/mediation.h"
#include "services/promo/inter_promo_control.h"
#include "shell/globals.h"

namespace lt {

bool is_inter_available() {
    Engine& e = engine();
    const bool ads_on = g().ad == 1;
    if (e.device().is_desktop()) return ads_on;
    const mediation* handle = e.world().first<mediation>();
    if (!handle || !ads_on || !handle->time_inter) return false;
    if (handle->int_load) return true;
    auto* promo = e.world().first<InterPromo_control>();
    if (!promo) return false;
    if (!promo->can_show) e.world().perform(promo, Event::user(1));
    return promo->can_show;
}

bool show_inter(bool curtain, EntityId callback_obj, int callback_event) {
    World& w = engine().world();
    if (!is_inter_available()) {
        if (callback_obj && callback_event >= 0) w.perform_user(callback_obj, callback_event);
        return false;
    }
    if (curtain) {
        if (w.exists<inter_setup>()) return false;
        auto* c = w.create<inter_setup>(0, 0, 0);
        c->callback_obj = callback_obj;
        c->callback_event = callback_event;
        w.perform(c, Event::user(0));
        return true;
    }
    if (mediation* handle = w.first<mediation>())
        w.perform(handle, Event::user(mediation_show_event));
    return true;
}

}  // namespace lt
