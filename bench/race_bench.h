#pragma once
// The per-frame cost of the race, the heaviest room, while a child holds the throttle.

#include "platform/runtime/options.h"

namespace lt::bench {

// Prints update and draw cost per frame (mean, p99) and the entities alive while the rider
// rides three tracks to their finish.
void race_bench(EngineOptions options);

}  // namespace lt::bench
