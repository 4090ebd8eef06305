#include "letter_games/tracing/tracing_mask.h"

#include "letter_games/tracing/tracing_assets.h"
#include "letter_games/tracing/tracing_character.h"
#include "platform/runtime/engine.h"

namespace lt {

void tracing_mask::on_create() {
    set_sprite(load_tracing_touch_area());
    visible = false;
    mt_enable = false;
}

void tracing_mask::on_end_step() {
    if (const auto* c = world().get<tracing_character>(character)) {
        x = c->x;
        y = c->y;
        depth = c->depth - 1;
    }
}

void tracing_mask::on_left_press() {
    if (auto* c = world().get<tracing_character>(character)) c->press(mt_mouse_x, mt_mouse_y);
}

void tracing_mask::on_global_release() {
    if (auto* c = world().get<tracing_character>(character)) c->release();
}

}  // namespace lt
