#pragma once
// What a frame costs the machine at the size of a tablet: a settled menu that repeats its
// picture, frames drawn whatever they draw, and the frames of a room change.

#include "platform/runtime/options.h"

namespace lt::bench {

// Prints, at 1440 x 810: launch to the settled menu (the first of thirty frames in a row that
// repeat the last picture); resident and texture memory in the menu, at launch and after room
// changes; CPU a frame over every thread in the settled menu, as it runs and with every frame
// drawn again; the wall time of a drawn menu and tracing frame with the GPU finished (one core
// with LP_NUM_THREADS=0); and the worst main-thread frame of menu -> tracing and
// tracing -> menu, on the first visit and on later ones.
void frame_cost_bench(EngineOptions options);

}  // namespace lt::bench
