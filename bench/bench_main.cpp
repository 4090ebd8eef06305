// letter-trail-bench: speed and memory figures of the game, one per line as "name: value unit".
// A benchmark, not a test: it prints and never fails on a figure.
// `--frame-cost` prints only what a frame costs the machine (at a tablet's size), offscreen or,
// with `--frame-cost --video=window`, in a window.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game.h"
#include "bench/age_gate_bench.h"
#include "bench/bench_figures.h"
#include "bench/bridge_bench.h"
#include "bench/coloring_bench.h"
#include "bench/endless_games_bench.h"
#include "bench/find_woods_bench.h"
#include "bench/frame_cost_bench.h"
#include "bench/path_editor_bench.h"
#include "bench/pattern_tool_bench.h"
#include "bench/platformer_bench.h"
#include "bench/popit_bench.h"
#include "bench/race_bench.h"
#include "bench/skeleton_bench.h"
#include "bench/tracing_bench.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace {

using lt::bench::figure;
using lt::bench::mean;
using lt::bench::p99;
namespace fs = std::filesystem;

fs::path temp_save_dir() {
    std::string pattern = (fs::temp_directory_path() / "lt-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return fs::temp_directory_path() / "lt-bench";
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    const bool headless = argc > 1 && std::string(argv[1]) == "--video=none";
    const bool frame_cost_only = argc > 1 && std::string(argv[1]) == "--frame-cost";
    lt::EngineOptions o;
    o.video = headless ? lt::VideoMode::None : lt::VideoMode::Offscreen;
    o.width = 1280;
    o.height = 720;
    o.seed = 1;
    o.frame_stats = true;
    o.save_dir = temp_save_dir();
    o.assets_dir = lt::default_assets_dir(argv[0]);
    if (frame_cost_only) {
        if (argc > 2 && std::string(argv[2]) == "--video=window") o.video = lt::VideoMode::Window;
        lt::bench::frame_cost_bench(o);
        std::error_code ec;
        fs::remove_all(o.save_dir, ec);
        return 0;
    }
    {
        const auto t0 = std::chrono::steady_clock::now();
        lt::Engine engine(o);
        lt::register_game(engine);
        const auto t_engine = std::chrono::steady_clock::now();
        engine.start(lt::first_room);
        auto first_screen = [&] {
            const std::string& room = engine.world().room();
            return room == "rm_menu" || room == "rm_langSel";
        };
        int frames = 0;
        while (!first_screen() && frames < 2000) {
            engine.run_frame();
            ++frames;
        }
        const auto t1 = std::chrono::steady_clock::now();
        figure("startup_to_first_screen",
               std::chrono::duration<double, std::milli>(t1 - t0).count(), "ms");
        figure("startup_to_first_screen_frames", frames, "frames");
        figure("startup_engine_creation",
               std::chrono::duration<double, std::milli>(t_engine - t0).count(), "ms");
        const std::size_t skip = engine.frame_stats().update_ms.size();
        for (int i = 0; i < 600; ++i) engine.run_frame();
        std::vector<double> update(engine.frame_stats().update_ms.begin() + static_cast<long>(skip),
                                   engine.frame_stats().update_ms.end());
        std::vector<double> draw(engine.frame_stats().draw_ms.begin() + static_cast<long>(skip),
                                 engine.frame_stats().draw_ms.end());
        std::printf("room: %s\n", engine.world().room().c_str());
        figure("frame_update_mean", mean(update), "ms");
        figure("frame_update_p99", p99(update), "ms");
        figure("frame_draw_mean", mean(draw), "ms");
        figure("frame_draw_p99", p99(draw), "ms");

        // Room changes back and forth, each from the call to the end of its cross-fade.
        double worst = 0;
        int change_frames = 0;
        const auto& stats = engine.frame_stats();
        for (int i = 0; i < 6; ++i) {
            lt::room_goto_ext(i % 2 == 0 ? "rm_game_tracing" : "rm_menu");
            const std::size_t from = stats.update_ms.size();
            int n = 0;
            do {
                engine.run_frame();
                ++n;
            } while ((engine.world().count("swap_room") > 0 ||
                      engine.world().count("free_res_carrier") > 0) &&
                     n < 100);
            for (std::size_t k = from; k < stats.update_ms.size(); ++k)
                worst = std::max(worst, stats.update_ms[k] + stats.draw_ms[k]);
            change_frames = n;
        }
        figure("room_change_worst_frame", worst, "ms");
        figure("room_change_frames", change_frames, "frames");
    }
    if (!headless) lt::bench::frame_cost_bench(o);
    lt::bench::tracing_bench(o);
    lt::bench::find_woods_bench(o);
    lt::bench::bridge_bench(o);
    lt::bench::platformer_bench(o);
    lt::bench::popit_bench(o);
    lt::bench::race_bench(o);
    lt::bench::age_gate_bench(o);
    lt::bench::assemble_bench(o);
    lt::bench::bath_bench(o);
    lt::bench::path_editor_bench(o);
    lt::bench::pattern_tool_bench(o);
    lt::bench::coloring_bench(o);
    lt::bench::skeleton_bench(headless, o.save_dir / "skeleton");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    figure("peak_rss", usage.ru_maxrss / 1024.0, "MiB");
    std::error_code ec;
    fs::remove_all(o.save_dir, ec);
    return 0;
}
