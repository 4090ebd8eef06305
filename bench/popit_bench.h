#pragma once
// The per-frame cost of the pop-it game while a child pops board after board.

#include "platform/runtime/options.h"

namespace lt::bench {

// Prints update and draw cost per frame (mean, p99) over five boards popped dome by dome, from
// the first tap to the start of the sixth board (the praise, the cross-fades and the
// interstitial's curtain after the third board included).
void popit_bench(EngineOptions options);

}  // namespace lt::bench
