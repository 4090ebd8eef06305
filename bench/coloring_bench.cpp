#include "bench/coloring_bench.h"

#include <string>
#include <vector>

#include "bench/bench_figures.h"
#include "bench/bench_play.h"
#include "infinite_games/coloring/coloring_palette.h"
#include "infinite_games/coloring/g15_coloring.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"

namespace lt::bench {

void coloring_bench(EngineOptions options) {
    const auto game = game_in_menu(options);
    Engine& engine = *game;
    PlayedFrames played;
    std::vector<double> tap_update;
    const auto& stats = engine.frame_stats();
    int coloured = 0;
    for (const char* picture : {"balloon", "lemurs_and_crab"}) {
        g().cur_coloring = picture;
        room_goto_ext("rm_game_coloring");
        g15_coloring* p = nullptr;
        for (int i = 0; i < 2000; ++i) {
            engine.run_frame();
            p = engine.world().first<g15_coloring>();
            if (p && p->mt_enable && engine.world().count("swap_room") == 0) break;
        }
        if (!p) continue;
        const double x0 = p->x, y0 = p->y;
        // A child taps across the picture, now and then taking another colour.
        int n = 0;
        for (double y = y0 - 170; y <= y0 + 170; y += 34)
            for (double x = x0 - 320; x <= x0 + 320; x += 40, ++n) {
                if (n % 4 == 0) {
                    const auto& c = coloring_palette_centres[static_cast<std::size_t>(n / 4 % 12)];
                    tap(engine, c[0], c[1]);
                    for (int k = 0; k < 10; ++k) engine.run_frame();
                }
                const std::size_t from = stats.update_ms.size();
                tap(engine, x, y);
                tap_update.push_back(stats.update_ms[from]);
                for (int k = 0; k < 4; ++k) engine.run_frame();
                played.add_since(stats, from);
            }
        if ((p = engine.world().first<g15_coloring>())) coloured += p->slots_tap_cnt;
    }
    played.print("coloring");
    figure("coloring_regions_coloured", coloured, "regions");
    figure("coloring_tap_update_mean", mean(tap_update), "ms");
    figure("coloring_tap_update_p99", p99(tap_update), "ms");
}

}  // namespace lt::bench
