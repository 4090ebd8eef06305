#include "letter_games/tracing/blackout.h"

#include <algorithm>

#include "letter_games/tracing/tracing_basket.h"
#include "letter_games/tracing/tracing_character.h"
#include "letter_games/tracing/tracing_controller.h"
#include "letter_games/tracing/tracing_replay.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"

namespace lt {

namespace {

constexpr double fade_step = 0.05;
constexpr double basket_in_x = 800, basket_speed = 16;

}  // namespace

void blackout::on_create() { image_alpha = 0; }

void blackout::on_step() {
    if (start_destroy) {
        image_alpha -= fade_step;
        if (image_alpha <= 0) destroy();
        return;
    }
    if (blackout_spawned) return;
    image_alpha = std::min(target_alpha, image_alpha + fade_step);
    // Twelve steps of 0.05 land a hair off 0.6.
    if (image_alpha >= target_alpha - 1e-9) {
        image_alpha = target_alpha;
        begin_close_up();
    }
}

void blackout::begin_close_up() {
    blackout_spawned = true;
    const Globals& gl = g();
    auto* c = world().create<tracing_character>(512, gl.view_y + gl.game_height + 100, -30);
    if (tracing_controller* ctl = tracing_control()) ctl->symbol_alpha_down = true;
    c->start_close_up();
    if (tracing_basket* b = world().first<tracing_basket>()) {
        b->path_end();
        b->x = gl.view_x + gl.game_width + 100;
        b->slide_to(basket_in_x, b->y, basket_speed);
    }
}

void blackout::on_draw() {
    const Globals& gl = g();
    engine().gfx().draw_rect(gl.view_x, gl.view_y, gl.view_x2, gl.view_y2, c_black, image_alpha);
}

void blackout::on_destroy() {
    if (!world().exists<tracing_replay>()) world().create<tracing_replay>(512, 288, -20);
}

}  // namespace lt
