#include "curriculum/ui/min_depth.h"

#include <algorithm>

#include "platform/runtime/engine.h"

namespace lt {

double get_min_depth() {
    double least = 0;
    for (const Entity* e : engine().world().all())
        if (e->visible) least = std::min(least, e->depth);
    return least;
}

}  // namespace lt
