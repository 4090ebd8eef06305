#pragma once
// The per-frame cost of the assemble game and the bath while a scripted child plays them.

#include "platform/runtime/options.h"

namespace lt::bench {

// Update and draw cost per frame (mean, p99) over three assembled words, drags and hops included.
void assemble_bench(EngineOptions options);
// The same over a bath round popped to its end and into the next round.
void bath_bench(EngineOptions options);

}  // namespace lt::bench
