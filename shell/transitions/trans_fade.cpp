#include "shell/transitions/trans_fade.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void scTrans_f::on_draw() {
    pos = std::max(pos - fade_vol, 0.0);
    if (pos < 1e-9) pos = 0;
    Gfx& gfx = engine().gfx();
    const Rect v = gfx.view();
    gfx.draw_sprite_stretched(sprite(), 0, v.x, v.y, v.w, v.h, c_white, pos);
    if (pos == 0) destroy();
}

void scTrans_f::on_destroy() {
    sprite_safe_delete(sprite());
}

int trans_fade(double fade_step) {
    Gfx& gfx = engine().gfx();
    if (!gfx.active()) return 1;  // nothing is drawn: there is no picture to fade from
    TargetId target;
    try {
        const TargetId app = gfx.app_surface();
        if (!gfx.game_picture_exists() || !gfx.target_exists(app))
            throw std::runtime_error("no game picture");
        const int w = gfx.target_width(app), h = gfx.target_height(app);
        target = gfx.create_target(w, h);
        if (!target) throw std::runtime_error("no render target");
        gfx.set_target(target);
        gfx.clear(c_white, 1);
        gfx.set_color_write(true, true, true, false);
        gfx.set_blend(Blend::Off);
        gfx.draw_target_stretched(app, 0, 0, w, h);
        gfx.set_blend(Blend::Normal);
        gfx.set_color_write(true, true, true, true);
        gfx.reset_target();
        const SpriteId picture = gfx.sprite_from_target(target, 0, 0, w, h);
        if (!picture) throw std::runtime_error("no picture of the target");
        gfx.sprites().set_origin(picture, w / 2.0, h / 2.0);
        auto* fade = engine().world().create<scTrans_f>(0, g().view_y, -200);
        fade->set_sprite(picture);
        fade->visible = true;
        fade->fade_vol = fade_step;
    } catch (const std::exception& e) {
        logging(log_warning, "scr trans_fade error");
        dlog(e.what());
    }
    if (gfx.current_target() == target && target) gfx.reset_target();
    gfx.free_target(target);
    gfx.set_blend(Blend::Normal);
    gfx.set_color_write(true, true, true, true);
    return 1;
}

}  // namespace lt
