/*
 * Does its whole work on creation: it loads the foam pictures once, scatters the particles up to
 * 50 units from its position on either axis, starts them flying and destroys itself.
 */
#include "infinite_games/bath/bath_bubbles.h"

#include "infinite_games/bath/bath_assets.h"
#include "infinite_games/bath/bath_controller.h"
#include "infinite_games/bath/bath_foam_bubble.h"
#include "platform/runtime/engine.h"

namespace lt {

namespace {

constexpr long spread = 50;

}  // namespace

void bath_bubbles::on_create() {
    SpriteId pictures[bath_foam_particle_count];
    for (int i = 0; i < bath_foam_particle_count; ++i) pictures[i] = load_bath_foam_particle(i);
    const bath_controller* ctl = bath_ctl();
    // The controller raises its count before creating the burst, so the first burst's particles
    // carry group 1, the second's group 2.
    const int group = ctl ? ctl->soap_counter : 0;
    Random& random = engine().random();
    for (int i = 0; i < particles; ++i) {
        const double px = x + static_cast<double>(random.irandom_range(-spread, spread));
        const double py = y + static_cast<double>(random.irandom_range(-spread, spread));
        auto* p = world().create<bath_foam_bubble>(px, py, depth);
        p->group_index = group;
        p->set_sprite(pictures[random.irandom(bath_foam_particle_count - 1)]);
        p->fly();
    }
    destroy();
}

}  // namespace lt
