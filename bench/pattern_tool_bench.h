#pragma once
// The per-frame cost of the desktop platform pattern tool in the platformer: a laid pattern taken
// over as tool platforms, one of them dragged round over the floor lines, the rows printed.

#include "platform/runtime/options.h"

namespace lt::bench {

void pattern_tool_bench(EngineOptions options);

}  // namespace lt::bench
