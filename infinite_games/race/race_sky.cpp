/*
 * Fills the current view rectangle with one colour, using the entity's own alpha.
 */
#include "infinite_games/race/race_sky.h"

#include "platform/runtime/engine.h"

namespace lt {

void race_sky::on_draw() {
    Gfx& gfx = engine().gfx();
    const Rect v = gfx.view();
    gfx.draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, sky_color, image_alpha);
}

}  // namespace lt
