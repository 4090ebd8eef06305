/*
 * Switches the glow between its looping and its one-shot animation, loading the skeleton on first
 * use; without a skeleton the request has no effect.
 */
#include "letter_games/props/glow_letter.h"

#include <string>

#include "letter_games/props/props_assets.h"
#include "platform/skeleton/skeleton.h"

namespace lt {

void glow_letter::play(const char* animation, bool loop) {
    if (!skeleton()) set_sprite(load_letter_glow());
    if (SkeletonInstance* s = skeleton()) s->set_animation(animation, loop);
}

void glow_letter::on_user_event(int n) {
    if (n == 0) play("idle", true);
    if (n == 1) play("action", false);
}

void glow_letter::on_animation_end() {
    // The name check keeps an end reported for "idle" from removing a glow that should stay.
    if (skeleton() && skeleton()->animation() == "action") destroy();
}

}  // namespace lt
