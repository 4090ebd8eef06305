#include "services/promo/spromo_panel.h"

#include "platform/runtime/engine.h"
#include "services/promo/spromo_gamepad_btn.h"
#include "shell/draw/draw_guard.h"
#include "shell/draw/safe_sprite.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void spromo_panel::on_create() {
    set_sprite(loadSprite("UI/spromo/spromo_panel_w.png", "spromo_panel"));
}

void spromo_panel::on_draw() {
    draw_in_strip(*this);
}

void draw_in_strip(Entity& part) {
    World& w = engine().world();
    const spromo_panel* panel = w.first<spromo_panel>();
    const Entity* pad = panel ? w.get(panel->gamepad) : nullptr;
    if (!pad || panel->x <= pad->x) return;
    const double half = panel->sprite_height() / 2;
    Gfx& gfx = engine().gfx();
    guarded_draw("spromo strip", [&] {
        gfx.set_shader(gfx.shader("shd_rectCutOut"));
        gfx.set_uniform("v_rect",
                        {static_cast<float>(pad->x), static_cast<float>(panel->y - half),
                         static_cast<float>(panel->x), static_cast<float>(panel->y + half)});
        safe_draw_self(part);
    });
}

}  // namespace lt
