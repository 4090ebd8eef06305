#include "services/promo/ipromo.h"

#include <filesystem>

#include "platform/device/promo_service.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "services/promo/ipromo_control.h"
#include "services/promo/promo_links.h"
#include "shell/logging.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/utils.h"

namespace lt {

SpriteId ipromo_set_icon(Entity& icon, const std::string& file, const std::string& slot) {
    Engine& e = engine();
    const std::filesystem::path path = e.asset(file);
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return spr_gear();
    SpriteStore& store = e.gfx().sprites();
    const SpriteId s = store.load_png(path.string());
    const Sprite* p = store.get(s);
    if (!p || p->width <= 0) return spr_gear();
    if (SkeletonInstance* skel = icon.skeleton()) {
        AttachmentPlacement place;
        place.xscale = place.yscale = 265.0 / p->width;
        skel->set_attachment_sprite(slot, "c_icon", s, store, place);
    }
    return s;
}

void ipromo::on_create() {
    mt_enable = false;
    set_sprite(loadSprite("UI/menu/crosspromo.json", "spr_crosspromo"));
    if (SkeletonInstance* s = skeleton()) s->set_animation("show", false);
    spr_asset = spr_gear();
    Engine& e = engine();
    if (e.device().is_desktop()) {
        time_life = seconds(5);
        time_pause = seconds(10);
        url = promo_placeholder_link();
    } else {
        PromoFeed& feed = e.service<PromoService>().icon();
        if (feed.next() == empty_promo) {
            destroy();
            return;
        }
        time_life = seconds(feed.life());
        time_pause = seconds(feed.pause());
        url = feed.link();
        bundle = PromoService::bundle(url);
        spr_asset = ipromo_set_icon(*this, feed.image(), "icon");
        playable = feed.playable();
        if (playable) {
            logging(log_info, "ipromo is playable, destroy");
            destroy();
            return;
        }
    }
    set_alarm(1, time_life);
}

void ipromo::on_animation_end() {
    SkeletonInstance* s = skeleton();
    if (!s) return;
    if (s->animation() == "show") {
        s->set_animation("idle", true);
        mt_enable = true;
    } else if (s->animation() == "hide") {
        destroy();
    }
}

void ipromo::on_left_press() {
    if (playable) {
        logging(log_error, "bundle is playable");
        return;
    }
    engine().device().open_url(url);
}

void ipromo::on_alarm(int n) {
    if (n != 1) return;
    mt_enable = false;
    if (SkeletonInstance* s = skeleton()) s->set_animation("hide", false);
}

void ipromo::on_room_end() {
    destroy();
}

void ipromo::on_destroy() {
    if (sprite_safe_delete(spr_asset)) dlog("IPromo: sprite delete");
    if (auto* control = world().first<ipromo_control>())
        control->set_alarm(1, std::max(1, time_pause));
}

}  // namespace lt
