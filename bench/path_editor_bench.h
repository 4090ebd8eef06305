#pragma once
// The per-frame cost of the desktop path editor while a developer drags a control point (the
// stroke resampled every frame) and then watches the preview walker.

#include "platform/runtime/options.h"

namespace lt::bench {

void path_editor_bench(EngineOptions options);

}  // namespace lt::bench
