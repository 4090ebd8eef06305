#pragma once
// The per-frame cost of find the letter while a child taps the crowd away.

#include "platform/runtime/options.h"

namespace lt::bench {

// Prints update and draw cost per frame (mean, p99) over whole games of insects and of
// balloons, from the room's start to the round's move on to the bridge.
void find_woods_bench(EngineOptions options);

}  // namespace lt::bench
