#include "curriculum/dialogs/dlg.h"

#include "curriculum/dialogs/dialog_table.h"
#include "curriculum/ui/min_depth.h"
#include "platform/runtime/engine.h"
#include "services/ads/mediation.h"
#include "services/analytics/game_events.h"
#include "shell/draw/safe_sprite.h"
#include "shell/touch/btn_close.h"
#include "shell/transitions/screen_locker.h"

namespace lt {

void dlg::on_create() {
    World& w = world();
    x = w.room_width() / 2;
    y = w.room_height() / 2;
    image_xscale = image_yscale = 1.2;
    visible = false;
    depth = get_min_depth() - 3;
    track_back_key = true;
    if (SpriteId body = loadSprite("UI/dlg/dialog_body_1.png", "dialog_body_1")) {
        if (!engine().service<SpriteCache>().is_gear(body))
            engine().gfx().sprites().set_nine_slice(body, 112, 112, 112, 112);
        set_sprite(body);
    }
    auto* l = w.create<screen_locker>(x, y);
    l->depth = depth + 1;
    l->visible = false;
    l->obj = id();
    l->ev = dlg_user_close_event;
    locker = l->id();
    set_alarm(dlg_build_alarm, 1);
}

void dlg::on_alarm(int n) {
    if (n == dlg_build_alarm) build();
    if (n == dlg_toast_alarm) toast = true;
}

void dlg::on_user_event(int n) {
    switch (n) {
        case dlg_close_event: close(); break;
        case dlg_build_event:
            set_alarm(dlg_build_alarm, 0);
            build();
            break;
        case dlg_user_close_event: {
            const EntityId callback = close_callback_obj;
            const int event = close_callback_event;
            close();
            if (callback && event >= 0) world().perform_user(callback, event);
            break;
        }
        default: break;
    }
}

void dlg::on_back_key() {
    world().perform(this, Event::user(dlg_user_close_event));
}

void dlg::build() {
    if (built) return;
    built = true;
    World& w = world();
    for (dlg* older : w.all<dlg>()) {
        if (older == this || older->depth <= depth) continue;
        older->banner_return = false;
        w.perform(older, Event::user(dlg_close_event));
    }
    get_dialog(*this);
    if (create_close_btn) {
        if (!btn_close_pos) {
            const BoundingBox b = bbox();
            btn_close_pos = std::array<double, 2>{b.right - 22, b.top + 60};
        }
        auto* b = w.create<btn_close>((*btn_close_pos)[0], (*btn_close_pos)[1], depth - 1);
        b->obj = id();
        b->ev = dlg_user_close_event;
        close_btn = b->id();
    }
    if (Entity* l = w.get(locker)) l->visible = true;
    visible = true;
}

void dlg::close() {
    if (!alive()) return;
    World& w = world();
    w.destroy(locker);
    w.destroy(close_btn);
    for (EntityId widget : my_objects) w.destroy(widget);
    my_objects.clear();
    if (metrics_for_close) ez_send_event(*metrics_for_close);
    destroy();
}

void dlg::on_draw() {
    safe_draw_self(*this);
}

void dlg::on_destroy() {
    if (!banner_return) return;
    for (mediation* ads : world().all<mediation>())
        ads->set_alarm(mediation_place_banner_alarm, dlg_banner_return_frames);
}

dlg* ins_dlg(std::string_view name, bool build_now) {
    World& w = engine().world();
    auto* d = w.create<dlg>(w.room_width() / 2, w.room_height() / 2);
    d->name = std::string(name);
    if (build_now) w.perform(d, Event::user(dlg_build_event));
    return d;
}

void close_all_dialogs() {
    World& w = engine().world();
    for (dlg* d : w.all<dlg>()) w.perform(d, Event::user(dlg_close_event));
}

void dlg_push_toast(const std::string& text) {
    for (dlg* d : engine().world().all<dlg>()) {
        if (!d->toast) continue;
        engine().device().push_toast(text);
        d->toast = false;
        d->set_alarm(dlg_toast_alarm, seconds(3));
    }
}

}  // namespace lt
