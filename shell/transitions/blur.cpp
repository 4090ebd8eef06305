#include "shell/transitions/blur.h"

#include "platform/runtime/engine.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void blur::on_create() {
    visible = false;
}

void blur::on_user_event(int n) {
    Gfx& gfx = engine().gfx();
    if (n == 0 && gfx.sprites().exists(sprite)) {
        visible = true;
        pixel_size = gfx.sprite_texel_size(sprite, 0).first;
        ready = true;
    } else if (n == 1) {
        fade = true;
    }
}

void blur::on_step() {
    if (!fade) return;
    image_alpha -= 0.1;
    if (image_alpha <= 1e-9) destroy();
}

void blur::on_draw() {
    Gfx& gfx = engine().gfx();
    if (!ready || !gfx.sprites().exists(sprite)) return;
    const ShaderId shader = gfx.shader("shd_blur");
    gfx.set_shader(shader);
    gfx.set_uniform("blur_lvl", {static_cast<float>(blur_lvl)});
    gfx.set_uniform("pixel_size", {static_cast<float>(pixel_size)});
    gfx.draw_sprite(sprite, 0, x, y,
                    {image_xscale, image_yscale, image_angle, c_white, image_alpha});
    gfx.reset_shader();
}

void blur::on_destroy() {
    if (delete_sprite) sprite_safe_delete(sprite);
}

}  // namespace lt
