#pragma once
// The per-frame cost of the bridge game while a finger drags the planks into the gaps and the
// rider walks across.

#include "platform/runtime/options.h"

namespace lt::bench {

// Prints update and draw cost per frame (mean, p99) over whole rounds of a few letters.
void bridge_bench(EngineOptions options);

}  // namespace lt::bench
