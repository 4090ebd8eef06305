/*
 * Turns a press into user event 1 on the runner, with md holding back further presses until a
 * release.
 */
#include "letter_games/platformer/platformer_input.h"

#include <vector>

#include "letter_games/platformer/platformer_character.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"

namespace lt {

void platformer_input::on_create() {
    const std::vector<std::uint8_t> black{0, 0, 0, 255};
    pixel_ = engine().gfx().sprites().add_pixels("spr_platformer_input", 1, 1, black);
    set_sprite(pixel_);
    // The single pixel is scaled to the view's size, so the layer covers it while zero alpha keeps
    // it invisible.
    image_xscale = g().game_width;
    image_yscale = g().game_height;
    image_alpha = 0;
}

void platformer_input::on_left_press() {
    if (md) return;
    md = true;
    if (platformer_character* r = platformer_runner()) world().perform(r, Event::user(1));
}

void platformer_input::on_global_release() {
    md = false;
}

void platformer_input::on_destroy() {
    engine().gfx().sprites().remove(pixel_);
}

}  // namespace lt
