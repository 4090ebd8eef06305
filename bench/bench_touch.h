#pragma once
// A scripted finger for the benchmarks, at room positions (the same path a touch takes).

#include "platform/runtime/engine.h"

namespace lt::bench {

inline void finger_down(Engine& engine, double x, double y) {
    const auto [wx, wy] = engine.room_to_window(x, y);
    engine.input().touch_down(0, wx, wy);
}

inline void finger_move(Engine& engine, double x, double y) {
    const auto [wx, wy] = engine.room_to_window(x, y);
    engine.input().touch_move(0, wx, wy);
}

// A tap: down for a frame, then up.
inline void tap(Engine& engine, double x, double y) {
    finger_down(engine, x, y);
    engine.run_frame();
    engine.input().touch_up(0);
}

}  // namespace lt::bench
