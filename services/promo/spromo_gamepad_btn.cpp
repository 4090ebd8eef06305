#include "services/promo/spromo_gamepad_btn.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "services/promo/spromo_btn.h"
#include "services/promo/spromo_panel.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void spromo_gamepad_btn::on_create() {
    mt_global = true;
    set_sprite(loadSprite("UI/spromo/gamepad_btn.png", "spromo_gamepad"));
    image_xscale = image_yscale = 0.9;
    auto* p = world().create<spromo_panel>(x, y, depth + 2);
    p->gamepad = id();
    panel = p->id();
}

double spromo_gamepad_btn::open_x() const {
    double widest = 0;
    for (const spromo_btn* b : world().all<spromo_btn>()) widest = std::max(widest, b->add_y);
    return x + sprite_width() - 10 + widest;
}

void spromo_gamepad_btn::on_left_press() {
    move_open = !move_open;
    if (!move_open)
        for (spromo_btn* b : world().all<spromo_btn>()) b->mt_enable = false;
}

void spromo_gamepad_btn::on_step() {
    auto* p = world().get<spromo_panel>(panel);
    if (!p) return;
    if (move_open) {
        const double target = open_x();
        p->x = std::min(p->x + panel_speed, target);
        if (p->x >= target)
            for (spromo_btn* b : world().all<spromo_btn>()) b->mt_enable = true;
    } else if (p->x != x) {
        p->x -= panel_speed;
        if (p->x - x < panel_speed) p->x = x;
    }
    for (spromo_btn* b : world().all<spromo_btn>()) b->x = p->x - b->add_y;
}

void spromo_gamepad_btn::on_destroy() {
    if (Entity* p = world().get(panel)) p->destroy();
}

}  // namespace lt
