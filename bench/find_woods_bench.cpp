#include "bench/find_woods_bench.h"

#include "bench/bench_figures.h"
#include "bench/bench_play.h"
#include "letter_games/find_woods/wood_controller.h"
#include "letter_games/find_woods/wood_entity.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"

namespace lt::bench {

namespace {

constexpr int tap_every = 12;  // frames between two taps, a child's quick pace

}  // namespace

void find_woods_bench(EngineOptions options) {
    const auto game = game_in_menu(options);
    Engine& engine = *game;
    g().setting.set("tutor_woods", 0);
    PlayedFrames played;
    const auto& stats = engine.frame_stats();
    // Insects, balloons, insects, balloons: letters at even and odd places of the order.
    for (const char* letter : {"a", "s", "t", "i"}) {
        g().current_letter = letter;
        room_goto_ext("rm_game_find_woods");
        for (int i = 0; i < 100 && !wood_control(); ++i) engine.run_frame();
        const std::size_t from = stats.update_ms.size();
        for (int frame = 0; frame < 3000 && wood_control(); ++frame) {
            const wood_entity* e = topmost_untapped();
            if (frame % tap_every == 0 && e) {
                finger_down(engine, e->x, e->y);
            } else if (frame % tap_every == 1) {
                engine.input().touch_up(0);
            }
            engine.run_frame();
        }
        played.add_since(stats, from);
    }
    played.print("find_woods");
}

}  // namespace lt::bench
