#pragma once
// The per-frame cost of the platformer while a child taps the runner along.

#include "platform/runtime/options.h"

namespace lt::bench {

// Prints update and draw cost per frame (mean, p99) over three endless rounds, the scene built,
// scrolled, culled and rebuilt, while a child taps the screen every so often.
void platformer_bench(EngineOptions options);

}  // namespace lt::bench
