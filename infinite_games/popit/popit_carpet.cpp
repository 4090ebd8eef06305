/*
 * Switches the carpet between a looping "idle" and a single "blast_1": the user event starts the
 * bounce, and the end of that animation brings the breath back.
 */
#include "infinite_games/popit/popit_carpet.h"

#include "infinite_games/popit/popit_assets.h"
#include "platform/skeleton/skeleton.h"
#include "shell/draw/safe_sprite.h"

namespace lt {

namespace {

constexpr double idle_speed = 2;  // the idle breath runs at double speed

}  // namespace

void popit_carpet::on_create() {
    set_sprite(load_popit_carpet());
    if (SkeletonInstance* s = skeleton()) s->set_animation("idle", true);
    image_speed = idle_speed;
}

void popit_carpet::on_user_event(int n) {
    SkeletonInstance* s = skeleton();
    // A pop that lands during a bounce is ignored, so quick presses do not restart the animation.
    if (n != 1 || !s || s->animation() != "idle") return;
    s->set_animation("blast_1", false);
    image_speed = 1;
}

void popit_carpet::on_animation_end() {
    SkeletonInstance* s = skeleton();
    if (!s || s->animation() != "blast_1") return;
    s->set_animation("idle", true);
    image_speed = idle_speed;
}

void popit_carpet::on_draw() {
    safe_draw_self(*this);
}

}  // namespace lt
