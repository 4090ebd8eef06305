#include "shell/touch/btn_home.h"

#include "platform/runtime/engine.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void btnHome::on_create() {
    set_sprite(loadSprite("UI/buttons/btn_rect.png", "spr_btn_btn_rect"));
    spr = loadSprite("UI/icons/home.png", "spr_btnpic_home");
}

void btnHome::on_draw() {
    draw_self();
    if (spr && spr != sprite())
        engine().gfx().draw_sprite(spr, 0, x, y,
                                   {image_xscale, image_yscale, image_angle, c_white, image_alpha});
}

}  // namespace lt
