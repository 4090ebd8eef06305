/*
 * Picks a random frame and, if asked, a speed; an entity reporting no frames keeps its frame,
 * avoiding an empty range.
 */
#include "infinite_games/race/random_image_index.h"

#include "platform/runtime/engine.h"

namespace lt {

void random_image_index(Entity& e, bool with_speed) {
    Random& r = engine().random();
    const int frames = e.image_number();
    if (frames > 0) e.set_frame(static_cast<double>(r.irandom_range(1, frames)));
    if (with_speed) e.image_speed = 0.7 + 0.1 * static_cast<double>(r.irandom(3));
}

}  // namespace lt
