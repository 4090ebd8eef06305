#include "bench/path_editor_bench.h"

#include <cmath>

#include "bench/bench_figures.h"
#include "bench/bench_play.h"
#include "devtools/path_editor/path_redactor.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt::bench {

namespace {
constexpr int drag_frames = 300;
}  // namespace

void path_editor_bench(EngineOptions options) {
    options.os = Os::Desktop;
    const std::unique_ptr<Engine> game = game_in_menu(options);
    Engine& engine = *game;
    room_goto_ext("rm_path_redactor");
    auto editor = [&] { return engine.world().first<path_redactor>(); };
    for (int i = 0; i < 100 && (!editor() || engine.world().count("swap_room") > 0); ++i)
        engine.run_frame();
    if (!editor() || editor()->points.empty()) return;
    const auto& stats = engine.frame_stats();
    const std::size_t from = stats.update_ms.size();
    // Grab the last control point and circle it round for a few seconds.
    const StrokePoint p = editor()->points.back();
    finger_down(engine, p.x, p.y);
    engine.run_frame();
    for (int i = 0; i < drag_frames; ++i) {
        finger_move(engine, p.x + 40 * std::sin(i * 0.05), p.y + 40 * std::cos(i * 0.05));
        engine.run_frame();
    }
    engine.input().touch_up(0);
    engine.run_frame();
    const std::size_t samples = editor()->samples.size();
    engine.input().key_down('s');
    engine.input().key_up('s');
    int walked = 0;
    do {
        engine.run_frame();
        ++walked;
    } while (engine.world().count("path_entity") > 0 && walked < 2000);
    PlayedFrames played;
    played.add_since(stats, from);
    played.print("path_editor");
    figure("path_editor_samples", static_cast<double>(samples), "samples");
    figure("path_editor_walk_frames", walked, "frames");
}

}  // namespace lt::bench
