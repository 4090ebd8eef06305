#include "bench/race_bench.h"

#include <algorithm>

#include "bench/bench_figures.h"
#include "bench/bench_play.h"
#include "infinite_games/race/race_character.h"
#include "infinite_games/race/race_control.h"
#include "platform/device/ad_service.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/view/camera_control.h"

namespace lt::bench {

void race_bench(EngineOptions options) {
    const auto game = game_in_menu(options);
    Engine& engine = *game;
    g().setting.set("race_tutor_help", 0);
    g().setting.set("race_horn_help", 0);
    room_goto_ext("rm_game_race");
    for (int i = 0; i < 200 && !engine.world().exists<race_character>(); ++i) engine.run_frame();
    PlayedFrames played;
    std::size_t most_entities = 0;
    const auto& stats = engine.frame_stats();
    bool held = false;
    for (int track = 0; track < 3; ++track) {
        const std::size_t from = stats.update_ms.size();
        for (int f = 0; f < 6000; ++f) {
            const race_character* rider = engine.world().first<race_character>();
            if (!rider || !rider->move) break;
            if (!held) {
                // A finger on the middle of the screen, where only the touch area lies.
                const camera_control* cam = engine.world().first<camera_control>();
                finger_down(engine, cam->x, cam->y);
                held = true;
            }
            engine.run_frame();
            most_entities = std::max(most_entities, engine.world().entity_count());
        }
        played.add_since(stats, from);
        engine.input().touch_up(0);
        held = false;
        // The praise, the splash and the next track's build, an interstitial closed at once.
        for (int f = 0; f < 900; ++f) {
            if (engine.service<AdService>().interstitial_on_screen())
                engine.service<AdService>().close_interstitial();
            engine.run_frame();
            const race_character* rider = engine.world().first<race_character>();
            if (rider && rider->move && engine.world().count("zastavka") == 0) break;
        }
    }
    played.print("race");
    figure("race_entities_most", static_cast<double>(most_entities), "entities");
}

}  // namespace lt::bench
