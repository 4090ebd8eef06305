#include "bench/bridge_bench.h"

#include <cmath>
#include <string>
#include <vector>

#include "bench/bench_figures.h"
#include "bench/bench_play.h"
#include "letter_games/bridge/bridge_controller.h"
#include "letter_games/bridge/bridge_placement.h"
#include "letter_games/bridge/bridge_wood.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"

namespace lt::bench {

namespace {

constexpr double finger_speed = 12;  // room units a frame

bridge_wood* free_plank(Engine& engine) {
    for (bridge_wood* w : engine.world().all<bridge_wood>())
        if (!w->placed && w->mt_enable) return w;
    return nullptr;
}

const bridge_placement* open_gap(Engine& engine) {
    const bridge_controller* c = bridge_control();
    for (const bridge_placement* s : engine.world().all<bridge_placement>())
        if (c && s->is_empty && s->bridge_index == c->current_word) return s;
    return nullptr;
}

// Drags the next free plank to the gap of the word being built: press, wait for the lift, move,
// let go once it snaps.
void drag_into_gap(Engine& engine) {
    bridge_wood* w = free_plank(engine);
    const bridge_placement* gap = open_gap(engine);
    if (!w || !gap) return;
    const EntityId plank = w->id();
    double fx = w->x, fy = w->y;
    finger_down(engine, fx, fy);
    for (int i = 0; i < 600; ++i) {
        const auto* p = engine.world().get<bridge_wood>(plank);
        if (!p || p->snapping() || p->placed) break;
        if (p->can_drag) {
            const double dx = gap->x - fx, dy = gap->y - fy, d = std::hypot(dx, dy);
            const double step = std::min(finger_speed, d);
            if (d > 0) {
                fx += dx / d * step;
                fy += dy / d * step;
            }
            finger_move(engine, fx, fy);
        }
        engine.run_frame();
    }
    engine.input().touch_up(0);
}

}  // namespace

void bridge_bench(EngineOptions options) {
    const auto game = game_in_menu(options);
    Engine& engine = *game;
    g().setting.set("tutor_bridge", 0);
    PlayedFrames played;
    const auto& stats = engine.frame_stats();
    for (const char* letter : {"t", "u", "y"}) {
        g().current_letter = letter;
        room_goto_ext("rm_game_bridge");
        for (int i = 0; i < 100 && !bridge_control(); ++i) engine.run_frame();
        const std::size_t from = stats.update_ms.size();
        for (int word = 0; word < bridge_word_count; ++word) {
            for (int i = 0; i < 900 && !(free_plank(engine) && open_gap(engine)); ++i)
                engine.run_frame();
            drag_into_gap(engine);
            for (int i = 0; i < 900 && bridge_control() && bridge_control()->current_word == word;
                 ++i)
                engine.run_frame();
        }
        for (int i = 0; i < 600 && engine.world().room() == "rm_game_bridge"; ++i)
            engine.run_frame();
        played.add_since(stats, from);
    }
    played.print("bridge");
}

}  // namespace lt::bench
