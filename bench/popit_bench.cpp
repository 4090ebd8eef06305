#include "bench/popit_bench.h"

#include "bench/bench_figures.h"
#include "bench/bench_play.h"
#include "infinite_games/popit/popit_bubble.h"
#include "infinite_games/popit/popit_control.h"
#include "platform/device/ad_service.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"

namespace lt::bench {

namespace {

constexpr int boards = 5;
constexpr int tap_gap = 8;  // frames from one tap to the next, a quick child

}  // namespace

void popit_bench(EngineOptions options) {
    const auto game = game_in_menu(options);
    Engine& engine = *game;
    g().setting.set("tutor_popit", 0);
    room_goto_ext("rm_game_popit");
    auto control = [&] { return engine.world().first<popit_control>(); };
    for (int i = 0; i < 100 && (!control() || engine.world().count("swap_room") > 0); ++i)
        engine.run_frame();
    if (!control()) return;
    const auto& stats = engine.frame_stats();
    const std::size_t from = stats.update_ms.size();
    int domes = 0;
    AdService& ads = engine.service<AdService>();
    for (int guard = 0; guard < 20000; ++guard) {
        // After the third board the curtain takes the room away for a while; the child closes
        // the interstitial.
        if (ads.interstitial_on_screen()) ads.close_interstitial();
        const popit_control* c = control();
        if (c && c->iteration_number > boards) break;
        popit_bubble* next = c ? popit_first_dome_left() : nullptr;
        if (next) {
            tap(engine, next->x, next->y);
            ++domes;
            for (int k = 1; k < tap_gap; ++k) engine.run_frame();
        } else {
            engine.run_frame();
        }
    }
    PlayedFrames played;
    played.add_since(stats, from);
    played.print("popit");
    figure("popit_domes", domes, "domes");
}

}  // namespace lt::bench
