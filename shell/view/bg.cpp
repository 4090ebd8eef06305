#include "shell/view/bg.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void bg::on_create() {
    persistent = true;
    track_back_key = true;
    depth = bg_depth;
    // It stays where the room it is made in has its centre.
    x = xstart = world().room_width() / 2;
    y = ystart = world().room_height() / 2;
}

void bg::on_room_start() {
    safe_sprite_index(*this, loadSprite("background/spr_bg_main_menu.png", "spr_bg"));
    bg_resize(*this);
}

void bg::on_draw() {
    safe_draw_self(*this);
}

void bg_resize(Entity& self) {
    const Sprite* s = engine().gfx().sprites().get(self.sprite());
    if (!s || s->width <= 0 || s->height <= 0) return;
    self.image_xscale = std::clamp(g().game_width / s->width, 1.0, 1.5);
    self.image_yscale = std::clamp(g().game_height / s->height, 1.0, 1.5);
}

}  // namespace lt
