#include "letter_games/find_woods/wood.h"

#include "letter_games/find_woods/find_woods_assets.h"
#include "letter_games/find_woods/wood_controller.h"
#include "platform/skeleton/skeleton.h"
#include "shell/draw/safe_sprite.h"

namespace lt {

void wood::show_glow() {
    set_sprite(load_woods_glow());
    if (SkeletonInstance* s = skeleton()) s->set_animation("show", false);
}

void wood::on_animation_end() {
    SkeletonInstance* s = skeleton();
    if (s && s->animation() == "show") s->set_animation("idle", true);
}

void wood::on_draw() {
    safe_draw_self(*this);
    const wood_controller* ctl = wood_control();
    if (!ctl) return;
    const double step = ctl->spr_wood_width + letter_gap;
    for (int i = -1; i <= 1; ++i) safe_draw_sprite(ctl->spr_wood, 0, x + i * step, y);
}

}  // namespace lt
