/*
 * Brings the basket in from beyond the left edge and plays a filling animation for each finished
 * stroke, settling into the matching idle pose afterwards. Trips go through slide_to, and
 * on_path_end looks only at where the basket stopped. Left of the view it creates a blackout,
 * right of the view it tells the existing ones to go, and in between it does nothing.
 */
#include "letter_games/tracing/tracing_basket.h"

#include <string>

#include "letter_games/tracing/blackout.h"
#include "letter_games/tracing/tracing_fx.h"
#include "letter_games/tracing/tracing_assets.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/globals.h"

namespace lt {

namespace {

constexpr double arrive_x = 150, arrive_speed = 16;
constexpr double glow_rise = 50;

}  // namespace

void tracing_basket::on_create() {
    set_sprite(load_tracing_basket());
    if (SkeletonInstance* s = skeleton()) {
        const std::string skin = tracing_skin(g().current_letter);
        s->set_skin(s->has_skin(skin) ? skin : tracing_skin("a"));
        s->set_animation("idle_0", true);
    }
    slide_to(arrive_x, y, arrive_speed);
}

void tracing_basket::slide_to(double tx, double ty, double speed) {
    path = make_path(false);
    path->add_point(x, y);
    path->add_point(tx, ty);
    path_start(path, speed);
}

void tracing_basket::stroke_done(int n) {
    if (SkeletonInstance* s = skeleton()) s->set_animation("action_" + std::to_string(n), false);
    create_disposable_fx(load_tracing_basket_glow(), x, y - glow_rise, depth + 1);
}

void tracing_basket::on_animation_end() {
    SkeletonInstance* s = skeleton();
    if (!s) return;
    const std::string a = s->animation();
    // For "action_3" the underscore is at 6, so the one character after it gives "idle_3". A
    // single character is enough for stroke numbers up to 9.
    const auto cut = a.find('_');
    if (a.rfind("action", 0) == 0 && cut != std::string::npos && cut + 1 < a.size())
        s->set_animation("idle_" + a.substr(cut + 1, 1), true);
}

void tracing_basket::on_path_end() {
    path = nullptr;
    World& w = world();
    if (x < g().view_x) {
        w.create<blackout>(g().view_x, g().view_y, -20);
    } else if (x > g().view_x + g().game_width) {
        for (blackout* b : w.all<blackout>()) b->start_destroy = true;
    }
}

}  // namespace lt
