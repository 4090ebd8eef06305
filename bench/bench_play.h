#pragma once
// How every game's benchmark plays: the game started with its frame figures on and run into the
// main menu, and a scripted finger at room positions (the same path a touch takes).

#include <memory>

#include "app/game.h"
#include "platform/runtime/engine.h"

namespace lt::bench {

inline std::unique_ptr<Engine> game_in_menu(EngineOptions options) {
    options.frame_stats = true;
    auto engine = std::make_unique<Engine>(options);
    register_game(*engine);
    engine->start(first_room);
    for (int i = 0; i < 2000 && engine->world().room() != "rm_menu"; ++i) engine->run_frame();
    return engine;
}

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
