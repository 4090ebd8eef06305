#include "bench/age_gate_bench.h"

#include "bench/bench_figures.h"
#include "bench/bench_play.h"
#include "platform/runtime/engine.h"
#include "services/age_gate/age_input_list.h"
#include "shell/rooms/room_change.h"

namespace lt::bench {

namespace {

void frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.run_frame();
}

}  // namespace

void age_gate_bench(EngineOptions options) {
    const auto game = game_in_menu(options);
    Engine& engine = *game;
    room_goto_ext("rm_age_input");
    frames(engine, 30);
    tap(engine, 512, 287);  // the year: the wheel opens
    frames(engine, 6);
    const auto& stats = engine.frame_stats();
    const std::size_t from = stats.update_ms.size();
    // Flings toward the old years and back, each let go and left to come to rest.
    for (int fling = 0; fling < 20; ++fling) {
        const double y0 = fling % 4 < 2 ? 360 : 220, y1 = fling % 4 < 2 ? 220 : 360;
        finger_down(engine, 512, y0);
        frames(engine, 1);
        for (int i = 1; i <= 3; ++i) {
            finger_move(engine, 512, y0 + (y1 - y0) * i / 3);
            frames(engine, 1);
        }
        engine.input().touch_up(0);
        for (int i = 0; i < 120; ++i) {
            engine.run_frame();
            const auto* wheel = engine.world().first<age_input_list>();
            if (!wheel || !wheel->wheel.moving()) break;
        }
    }
    PlayedFrames played;
    played.add_since(stats, from);
    played.print("age_gate");
}

}  // namespace lt::bench
