#pragma once
// The per-frame cost of the colouring game while a child taps all over a picture.

#include "platform/runtime/options.h"

namespace lt::bench {

// Prints update and draw cost per frame (mean, p99) over a picture coloured tap by tap, and the
// cost of the frames that pick a tap.
void coloring_bench(EngineOptions options);

}  // namespace lt::bench
