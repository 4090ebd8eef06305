/*
 * Shows a word picture and, once picked, reports it to the controller and shrinks it over a few
 * steps until it destroys itself.
 */
#include "letter_games/platformer/platformer_item.h"

#include "letter_games/platformer/platformer_control.h"
#include "platform/runtime/engine.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr double fade_alpha = 0.1, fade_scale = 0.2;  // per step

}  // namespace

void platformer_item::on_user_event(int n) {
    if (n == 0) set_sprite(image);
    if (n == 1 && !fading) pick();
}

void platformer_item::pick() {
    fading = true;
    if (!world().exists<fsnd>()) snd_lfplay("g_word_" + name);
    snd("na_platformer_3");
    if (platformer_control* ctl = platformer_ctl())
        world().perform(ctl, Event::user(platformer_control::ev_item_counted));
}

void platformer_item::on_step() {
    if (!fading) return;
    image_alpha -= fade_alpha;
    image_xscale -= fade_scale;
    image_yscale -= fade_scale;
    // Shrinking ends it, not fading: from full scale and alpha, about five steps bring the scale
    // to zero with alpha still near 0.5.
    if (image_xscale <= 0) destroy();
}

}  // namespace lt
