#include "bench/platformer_bench.h"

#include "bench/bench_figures.h"
#include "bench/bench_play.h"
#include "letter_games/platformer/platformer_control.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/view/camera_control.h"

namespace lt::bench {

namespace {

constexpr int tap_every = 23;  // frames between two taps
constexpr int rounds = 3;

}  // namespace

void platformer_bench(EngineOptions options) {
    const auto game = game_in_menu(options);
    Engine& engine = *game;
    g().setting.set("tutor_platformer", 0);
    g().infinite_game = true;
    room_goto_ext("rm_game_platformer");
    for (int i = 0; i < 100 && !platformer_ctl(); ++i) engine.run_frame();
    PlayedFrames played;
    const auto& stats = engine.frame_stats();
    const std::size_t from = stats.update_ms.size();
    for (int frame = 0; frame < 20000; ++frame) {
        const platformer_control* ctl = platformer_ctl();
        if (!ctl || ctl->iteration >= rounds) break;
        const camera_control* cam = engine.world().first<camera_control>();
        if (frame % tap_every == 0 && cam) {
            finger_down(engine, cam->x, cam->y);
        } else if (frame % tap_every == 1) {
            engine.input().touch_up(0);
        }
        engine.run_frame();
    }
    played.add_since(stats, from);
    played.print("platformer");
}

}  // namespace lt::bench
