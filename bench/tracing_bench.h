#pragma once
// The per-frame cost of the tracing game while a finger leads the character along the strokes.

#include "platform/runtime/options.h"

namespace lt::bench {

// Prints update and draw cost per frame (mean, p99) over every stroke of a few letters.
void tracing_bench(EngineOptions options);

}  // namespace lt::bench
