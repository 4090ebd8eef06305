#include "services/ads/mediation.h"

#include "platform/engine/world.h"

namespace lt {

void mediation::run_callback() {
    const EntityId obj = cb_obj;
    const int ev = cb_ev;
    cb_obj = no_entity;
    cb_ev = -1;
    if (Entity* e = world().get(obj)) {
        e->set_alarm(0, 0);
        if (ev >= 0) world().perform(e, Event::user(ev));
    }
}

}  // namespace lt
