#include "services/promo/inter_promo_control.h"

#include <algorithm>
#include <filesystem>

#include "platform/device/promo_service.h"
#include "platform/runtime/engine.h"
#include "services/ads/mediation.h"
#include "services/analytics/game_events.h"
#include "services/promo/promo_links.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/touch/btn.h"
#include "shell/utils.h"

namespace lt {
namespace {

PromoFeed& feed() {
    return engine().service<PromoService>().full_screen();
}

void freeze_buttons(bool frozen) {
    for (btn* b : engine().world().all<btn>()) b->btn_frozen = frozen;
}

constexpr int enter_key = 13;  // SDLK_RETURN

}  // namespace

bool InterPromo_control::in_close_box(double x, double y) {
    const Globals& gl = g();
    return x >= gl.view_x2 - 85 && x <= gl.view_x2 - 15 && y >= gl.view_y + 15 &&
           y <= gl.view_y + 85;
}

void InterPromo_control::on_create() {
    persistent = true;
    depth = inter_promo_depth;
    spr_asset = spr_gear();
    url = promo_placeholder_link();
    feed().start(0);
}

void InterPromo_control::on_user_event(int n) {
    if (n == 1)
        prepare();
    else if (n == 2)
        show();
    else if (n == 0)
        close();
}

void InterPromo_control::prepare() {
    Engine& e = engine();
    if (!e.device().is_desktop()) {
        PromoFeed& f = feed();
        if (e.device().is_ios() || f.next() == empty_promo) {
            can_show = false;
            return;
        }
        url = f.link();
        bundle = PromoService::bundle(url);
        drop_picture();
        if (const std::string image = f.image(); !image.empty()) {
            const std::filesystem::path file = e.asset(image);
            LoadError error;
            std::error_code ec;
            const SpriteId s = !file.empty() && std::filesystem::is_regular_file(file, ec)
                                   ? e.gfx().sprites().load_png(file.string(), 1, &error)
                                   : no_sprite;
            if (!s.valid()) {
                dlog("InterPromo: cannot load " + image + ": " +
                     (error.message.empty() ? "no such file" : error.message));
                can_show = false;
                return;
            }
            const Sprite* p = e.gfx().sprites().get(s);
            e.gfx().sprites().set_origin(s, p->width / 2.0, p->height / 2.0);
            spr_asset = s;
        }
    }
    const std::string& room = world().room();
    if (room != "rm_game_platformer" && room != "rm_game_race") can_show = true;
}

void InterPromo_control::show() {
    if (shower) return;
    send_event("InterPromo", bundle, "show");
    if (mediation* ads = world().first<mediation>())
        world().perform(ads, Event::user(mediation_hide_banner_event));
    shower = true;
}

void InterPromo_control::close() {
    if (!shower) return;
    can_show = false;
    shower = false;
    drop_picture();
    world().post({{"id", "iron_source"}, {"type", "inter"}, {"action", "close"}, {"sta", 1}});
    if (mediation* ads = world().first<mediation>())
        ads->set_alarm(mediation_place_banner_alarm, seconds(2));
    freeze_buttons(false);
}

void InterPromo_control::take_press() {
    if (!shower) return;
    freeze_buttons(true);
    Engine& e = engine();
    Input& input = e.input();
    for (int i = 0; i < Input::device_count; ++i) {
        const TouchDevice& d = input.device(i);
        if (!d.pressed) continue;
        const auto [x, y] = e.window_to_room(d.x, d.y);
        if (in_close_box(x, y)) {
            close();
        } else {
            send_event("InterPromo", bundle, "click");
            e.device().open_url(url);
        }
        input.clear_left_button();
        return;
    }
}

void InterPromo_control::on_key_press(int key) {
    // Enter closes the promo as its close button does.
    if (key == enter_key && shower) close();
}

void InterPromo_control::on_draw_gui() {
    if (!shower) return;
    Gfx& gfx = engine().gfx();
    const Globals& gl = g();
    const double gw = gfx.gui_width(), gh = gfx.gui_height();
    gfx.draw_rect(0, 0, gw, gh, make_color_rgb(128, 128, 128), 1);
    gfx.draw_sprite_stretched(spr_asset, 0, 0, 0, gw, gh);
    // The close button 50 room units left of the right edge and 50 below the top, as large as
    // its close box.
    const double per_unit = gl.view_x2 > gl.view_x ? gw / (gl.view_x2 - gl.view_x) : 1;
    const SpriteId close = loadSprite("UI/promo/close.png", "inter_promo_close");
    const Sprite* c = gfx.sprites().get(close);
    SpriteStyle style;
    style.xscale = style.yscale = per_unit * 70 / std::max(1, c ? c->width : 1);
    gfx.draw_sprite(close, 0, gw - 50 * per_unit, 50 * per_unit, style);
}

void InterPromo_control::on_destroy() {
    drop_picture();
}

void InterPromo_control::drop_picture() {
    sprite_safe_delete(spr_asset);
    spr_asset = spr_gear();
}

}  // namespace lt
