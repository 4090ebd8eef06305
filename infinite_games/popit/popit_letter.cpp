/*
 * Drives the squash pulse: while one runs, on_step works out one factor and applies it to the
 * letter and the domes, between the scale limits of each.
 */
#include "infinite_games/popit/popit_letter.h"

#include <cmath>

#include "infinite_games/popit/popit_assets.h"
#include "infinite_games/popit/popit_bubble.h"
#include "shell/draw/safe_sprite.h"

namespace lt {

void popit_letter::on_create() {
    // The scale at creation counts as the resting size.
    scale_max = image_xscale;
    scale_min = scale_max - 0.02;
}

void popit_letter::on_user_event(int n) {
    if (n == 0) {
        set_sprite(load_popit_letter(my_letter));
    } else if (n == 1 && !scale_bubbles) {
        scale_bubbles = true;
        scale_current_step = 0;
    }
}

void popit_letter::on_step() {
    if (!scale_bubbles) return;
    ++scale_current_step;
    // Rises from 0 to about 1 and falls back: at step 8 of 15 it is 0.995, which takes a dome from
    // 0.9 to about 0.8.
    const double f = std::sin(M_PI * scale_current_step / scale_steps);
    for (popit_bubble* d : world().all<popit_bubble>())
        d->image_xscale = d->image_yscale = d->scale_max - (d->scale_max - d->scale_min) * f;
    image_xscale = image_yscale = scale_max - (scale_max - scale_min) * f;
    if (scale_current_step < scale_steps) return;
    // Sets the resting scale exactly, so rounding in the sine leaves no remainder.
    for (popit_bubble* d : world().all<popit_bubble>())
        d->image_xscale = d->image_yscale = d->scale_max;
    image_xscale = image_yscale = scale_max;
    scale_bubbles = false;
}

void popit_letter::on_draw() {
    safe_draw_self(*this);
}

}  // namespace lt
