#include "bench/tracing_bench.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bench/bench_figures.h"
#include "bench/bench_play.h"
#include "letter_games/tracing/tracing_character.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"

namespace lt::bench {

namespace {

constexpr int finger_speed = 4;  // room units a frame, a child's pace
constexpr int finger_lead = 40;  // never further ahead of the character

bool stroke_in_play(const tracing_character* c) { return c && c->on_stroke() && c->mt_enable; }

// Leads the character along the stroke in play until it ends; the frames it took.
int trace_stroke(Engine& engine) {
    tracing_character* c = tracing_walker();
    const int n = c->current_element;
    double arc = 0;
    finger_down(engine, c->x, c->y);
    int frames = 0;
    for (; frames < 3000; ++frames) {
        c = tracing_walker();
        if (!c || c->current_element != n || !c->on_stroke()) break;
        const double length = c->character_path->length();
        arc = std::min({arc + finger_speed, c->stroke_fraction() * length + finger_lead, length});
        const PathPoint p = c->character_path->point_at(arc / length);
        finger_move(engine, p.x + std::sin(frames * 0.7), p.y);
        engine.run_frame();
    }
    engine.input().touch_up(0);
    return frames;
}

}  // namespace

void tracing_bench(EngineOptions options) {
    const auto game = game_in_menu(options);
    Engine& engine = *game;
    g().setting.set("tutor_tracing", 0);
    PlayedFrames played;
    const auto& stats = engine.frame_stats();
    for (const char* letter : {"a", "g", "m", "s", "w"}) {
        g().current_letter = letter;
        room_goto_ext("rm_game_tracing");
        for (int stroke = 1;; ++stroke) {
            int wait = 0;
            while (wait++ < 1500 && !(stroke_in_play(tracing_walker()) &&
                                      tracing_walker()->current_element == stroke))
                engine.run_frame();
            if (!stroke_in_play(tracing_walker())) break;
            const std::size_t from = stats.update_ms.size();
            trace_stroke(engine);
            played.add_since(stats, from);
        }
    }
    played.print("tracing");
}

}  // namespace lt::bench
