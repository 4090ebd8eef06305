#pragma once
// The per-frame cost of the age gate while a grown-up flings the year wheel up and down.

#include "platform/runtime/options.h"

namespace lt::bench {

// Prints update and draw cost per frame (mean, p99) while the wheel is open.
void age_gate_bench(EngineOptions options);

}  // namespace lt::bench
