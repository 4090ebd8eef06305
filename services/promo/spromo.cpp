#include "services/promo/spromo.h"

#include "platform/device/promo_service.h"
#include "platform/runtime/engine.h"
#include "services/promo/ipromo.h"
#include "services/promo/spromo_btn.h"
#include "services/promo/spromo_gamepad_btn.h"
#include "shell/globals.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/utils.h"

namespace lt {

void SPromo::on_create() {
    persistent = true;
    engine().service<PromoService>().strip().start(0);
}

void SPromo::on_async(const Message& m) {
    if (message_id(m) == "SPromo") initialize = true;
}

void SPromo::on_room_start() {
    set_alarm(0, seconds(1));
}

void SPromo::on_alarm(int n) {
    if (n != 0) return;
    Engine& e = engine();
    World& w = world();
    PromoService& promo = e.service<PromoService>();
    if (w.room() == "rm_menu" && initialize && g().ad == 1 && !w.exists<ipromo>() &&
        e.device().online() && !promo.icon().valid() && promo.strip().count() >= 1 &&
        !w.exists<spromo_gamepad_btn>())
        w.perform(this, Event::user(1));
}

void SPromo::on_user_event(int n) {
    if (n == 1) build();
}

void SPromo::build() {
    World& w = world();
    PromoFeed& feed = engine().service<PromoService>().strip();
    const int n = feed.count();
    auto* pad = w.create<spromo_gamepad_btn>(512, g().view_y + 50, spromo_depth);
    for (int i = 0; i < n; ++i) {
        if (feed.next() == empty_promo) break;
        auto* b = w.create<spromo_btn>(pad->x, pad->y, spromo_depth + 1);
        b->url = feed.link();
        b->bundle = PromoService::bundle(b->url);
        b->set_sprite(loadSprite(feed.image(), "spromo_img_" + std::to_string(i)));
        b->image_xscale = b->image_yscale = 0.35;
        b->mt_enable = false;
        const Sprite* s = engine().gfx().sprites().get(b->sprite());
        const double h = s ? s->height * 0.35 : 0;
        b->add_y = 20 + h / 2 + i * (10 + h);
    }
}

}  // namespace lt
