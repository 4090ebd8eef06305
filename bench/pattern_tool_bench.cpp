#include "bench/pattern_tool_bench.h"

#include <cmath>

#include "bench/bench_figures.h"
#include "bench/bench_play.h"
#include "devtools/pattern_tool/platformer_platform_debug.h"
#include "letter_games/platformer/platformer_control.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"

namespace lt::bench {

namespace {

constexpr int drag_frames = 300;

void press_key(Engine& engine, char key) {
    engine.input().key_down(keys::character(key));
    engine.input().key_up(keys::character(key));
    engine.run_frame();
}

}  // namespace

void pattern_tool_bench(EngineOptions options) {
    options.os = Os::Desktop;
    const std::unique_ptr<Engine> game = game_in_menu(options);
    Engine& engine = *game;
    g().setting.set("tutor_platformer", 0);
    room_goto_ext("rm_game_platformer");
    for (int i = 0; i < 100 && (!platformer_ctl() || engine.world().count("swap_room") > 0); ++i)
        engine.run_frame();
    if (!platformer_ctl()) return;
    const auto& stats = engine.frame_stats();
    const std::size_t from = stats.update_ms.size();
    press_key(engine, '3');
    const auto tools = engine.world().all<platformer_platform_debug>();
    if (tools.empty()) return;
    // Grab the first one and swing it up and down across the floors for a few seconds.
    const double x = tools.front()->x, y = tools.front()->y;
    finger_down(engine, x, y);
    engine.run_frame();
    for (int i = 0; i < drag_frames; ++i) {
        finger_move(engine, x + 60 * std::sin(i * 0.05), y - 130 + 150 * std::cos(i * 0.03));
        engine.run_frame();
    }
    engine.input().touch_up(0);
    engine.run_frame();
    press_key(engine, '2');
    PlayedFrames played;
    played.add_since(stats, from);
    played.print("pattern_tool");
}

}  // namespace lt::bench
