#include "devtools/overlays/rgb.h"

#include "platform/runtime/engine.h"
#include "shell/draw/draw_guard.h"
#include "shell/draw/safe_sprite.h"
#include "shell/logging.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void rgb::on_create() {
    set_sprite(load_sprite("rgb_palette", "image.png"));
}

void rgb::on_left_press() {
    const int r = sampled_color & 0xFF, gr = (sampled_color >> 8) & 0xFF,
              b = (sampled_color >> 16) & 0xFF;
    dlog("RGB: " + std::to_string(r) + ", " + std::to_string(gr) + ", " + std::to_string(b));
}

void rgb::on_draw() {
    safe_draw_self(*this);
    Gfx& gfx = engine().gfx();
    const Sprite* s = gfx.sprites().get(sprite());
    if (s == nullptr) return;
    guarded_draw("rgb sample", [&] {
        // The picture fills a target of its size; a touch outside it reads transparent black.
        const TargetId t = gfx.create_target(s->width, s->height);
        gfx.set_target(t);
        gfx.clear(c_black, 0);
        gfx.draw_sprite(sprite(), 0, s->xorigin, s->yorigin);
        gfx.reset_target();

        sampled_color = gfx.read_pixel(t, static_cast<int>(mt_mouse_x - (x - s->xorigin)),
                                       static_cast<int>(mt_mouse_y - (y - s->yorigin)))
                            .first;
        gfx.free_target(t);
    });
    gfx.draw_circle(mt_mouse_x + 10, mt_mouse_y - 10, 12, c_black, 1);
    gfx.draw_circle(mt_mouse_x + 10, mt_mouse_y - 10, 10, sampled_color, 1);
}

}  // namespace lt
