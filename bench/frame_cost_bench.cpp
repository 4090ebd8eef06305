#include "bench/frame_cost_bench.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>

#include "app/game.h"
#include "bench/bench_figures.h"
#include "platform/gfx/gpu_backend.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt::bench {

namespace {

using steady = std::chrono::steady_clock;

double ms_since(steady::time_point t0) {
    return std::chrono::duration<double, std::milli>(steady::now() - t0).count();
}

// CPU time of the whole process (every driver thread included).
double process_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Resident memory of the process now (VmRSS), in MiB.
double resident_mib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kib = 0;
    while (status >> key)
        if (key == "VmRSS:") {
            status >> kib;
            break;
        }
    return kib / 1024;
}

double texture_mib(Engine& engine) {
    const GpuBackend* gpu = engine.gfx().gpu();
    return gpu ? static_cast<double>(gpu->texture_bytes()) / (1024.0 * 1024.0) : 0;
}

void finish(Engine& engine) {
    if (GpuBackend* gpu = engine.gfx().gpu()) gpu->finish();
}

// Runs `frames` frames (each drawn again when `redraw`) and prints the CPU a frame over every
// thread and the wall time a frame, the GPU finished after each.
void frame_figures(Engine& engine, const std::string& name, int frames, bool redraw) {
    finish(engine);
    const double cpu0 = process_cpu_ms();
    const auto t0 = steady::now();
    for (int i = 0; i < frames; ++i) {
        if (redraw) engine.gfx().invalidate();
        engine.run_frame();
        finish(engine);
    }
    figure((name + "_cpu").c_str(), (process_cpu_ms() - cpu0) / frames, "ms/frame");
    figure((name + "_wall").c_str(), ms_since(t0) / frames, "ms/frame");
}

// The menu's promo icon comes a second after the menu starts and stays five seconds, then pauses
// ten. The frames while it bobs redraw the menu under a moving badge; then the menu is still again
// once it has gone and thirty frames in a row repeated the last picture.
void promo_icon_frames(Engine& engine) {
    auto& world = engine.world();
    for (int n = 0; n < 600 && world.count("ipromo") == 0; ++n) engine.run_frame();
    for (int n = 0; n < 30; ++n) engine.run_frame();  // past its pop-in
    frame_figures(engine, "menu_promo_icon_frame", 60, false);
    for (int n = 0, still = 0; n < 2000 && still < 30; ++n) {
        engine.run_frame();
        const bool repeat = world.count("ipromo") == 0 && !engine.gfx().stats().presented;
        still = repeat ? still + 1 : 0;
    }
}

// The worst update + draw of the frames from the call until the change's fade has ended.
double change_worst_frame(Engine& engine, const char* room) {
    const auto& stats = engine.frame_stats();
    room_goto_ext(room);
    const std::size_t from = stats.update_ms.size();
    for (int n = 0; n < 100; ++n) {
        engine.run_frame();
        if (engine.world().count("swap_room") == 0 && engine.world().count("free_res_carrier") == 0)
            break;
    }
    double worst = 0;
    for (std::size_t k = from; k < stats.update_ms.size(); ++k)
        worst = std::max(worst, stats.update_ms[k] + stats.draw_ms[k]);
    return worst;
}

}  // namespace

void frame_cost_bench(EngineOptions options) {
    options.width = 1440;
    options.height = 810;
    options.frame_stats = true;
    const auto t0 = steady::now();
    Engine engine(options);
    register_game(engine);
    engine.start(first_room);
    // Settled: the first of thirty frames in a row that repeat the last picture.
    int frames = 0, still = 0;
    double settled_ms = 0;
    while (frames < 2000 && still < 30) {
        engine.run_frame();
        ++frames;
        const bool repeat = engine.world().room() == "rm_menu" && !engine.gfx().stats().presented;
        if (repeat && still++ == 0) settled_ms = ms_since(t0);
        if (!repeat) still = 0;
    }
    figure("launch_to_settled_menu", settled_ms, "ms");
    figure("launch_to_settled_menu_frames", frames - still, "frames");
    figure("menu_resident_memory", resident_mib(), "MiB");
    figure("menu_texture_memory", texture_mib(engine), "MiB");
    promo_icon_frames(engine);
    frame_figures(engine, "menu_still_frame", 300, false);
    frame_figures(engine, "menu_drawn_frame", 60, true);
    // The first visit of a room reads its pictures on the spot; later ones read them ahead.
    double first_in = 0, first_out = 0, worst_in = 0, worst_out = 0;
    for (int i = 0; i < 4; ++i) {
        const double in = change_worst_frame(engine, "rm_game_tracing");
        if (i == 3) frame_figures(engine, "tracing_drawn_frame", 60, true);
        const double out = change_worst_frame(engine, "rm_menu");
        if (i == 0) {
            first_in = in;
            first_out = out;
        } else {
            worst_in = std::max(worst_in, in);
            worst_out = std::max(worst_out, out);
        }
    }
    figure("room_change_menu_to_tracing_first_visit_worst_frame", first_in, "ms");
    figure("room_change_tracing_to_menu_first_visit_worst_frame", first_out, "ms");
    figure("room_change_menu_to_tracing_worst_frame", worst_in, "ms");
    figure("room_change_tracing_to_menu_worst_frame", worst_out, "ms");
    for (int i = 0; i < 60; ++i) engine.run_frame();
    figure("menu_resident_memory_after_changes", resident_mib(), "MiB");
    figure("menu_texture_memory_after_changes", texture_mib(engine), "MiB");
}

}  // namespace lt::bench
