#include "shell/rooms/swap_room.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/engine.h"
#include "shell/logging.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

namespace {

// Ease in and out over 0..1 (the slide's curve).
double ease_in_out(double t) {
    return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
}

bool valid_rect(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h) &&
           r.w > 0 && r.h > 0;
}

}  // namespace

void swap_room::on_create() {
    persistent = true;
    pos = 0;
    transition_type = transition_fade;
    anim_sped = 0.1;
    Gfx& gfx = engine().gfx();
    app_rect = gfx.app_rect();
    if (!valid_rect(app_rect)) {
        app_rect = {0, 0, static_cast<double>(gfx.window_width()),
                    static_cast<double>(gfx.window_height())};
        dlog("Error : application pos is invalid");
    }
}

void swap_room::on_user_event(int n) {
    if (n == 0) {
        if (transition_type == transition_none) {
            destroy();
            return;
        }
        if (transition_type == transition_slide) anim_sped = 0.04;
        frozen = freeze_screen();
        pos = 0;
        engine().gfx().set_app_surface_drawing(false);
    } else if (n == 1) {
        engine().service<SpriteCache>().end_ahead();
        destroy();
    }
}

void swap_room::on_post_draw() {
    Gfx& gfx = engine().gfx();
    const Rect& r = app_rect;
    const Blend old_blend = gfx.blend();
    if (transition_type == transition_slide) {
        const double e = ease_in_out(pos);
        const double w = gfx.window_width();
        gfx.clear(c_black, 1);
        gfx.set_blend(Blend::Off);
        gfx.draw_target_stretched(frozen, r.x - e * w, r.y, r.w, r.h);
        gfx.draw_target_stretched(gfx.app_surface(), r.x + w - e * w, r.y, r.w, r.h);
    } else {
        gfx.set_blend(Blend::Off);
        gfx.draw_target_stretched(frozen, r.x, r.y, r.w, r.h);
        gfx.set_blend(Blend::Normal);
        gfx.draw_target_stretched(gfx.app_surface(), r.x, r.y, r.w, r.h, c_white, pos);
    }
    gfx.set_blend(old_blend);
    pos = std::min(1.0, pos + anim_sped);
    // Ten steps of 0.1 add up to a hair below 1 in floating point.
    if (pos >= 1 - 1e-9) world().perform(this, Event::user(1));
}

void swap_room::on_destroy() {
    if (ended_) return;
    ended_ = true;
    engine().gfx().free_target(frozen);
    // A transition that overlaps this one keeps the platform's drawing off until it ends too.
    if (world().count<swap_room>() == 0) engine().gfx().set_app_surface_drawing(true);
}

}  // namespace lt
