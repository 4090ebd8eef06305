#include "tests/fuzz/fuzz_game.h"

#include <memory>

#include "app/game.h"
#include "platform/runtime/engine.h"
#include "tests/fuzz/fuzz_support.h"

namespace lt::fuzz {

Engine& game_engine() {
    static const std::unique_ptr<Engine> engine = [] {
        EngineOptions o;
        o.video = VideoMode::None;
        o.seed = 1;
        o.save_dir = scratch_dir() / "save";
        o.assets_dir = LT_ASSETS_DIR;
        auto e = std::make_unique<Engine>(o);
        e->log().set_echo(false);
        e->log().set_capture(false);
        e->log().set_crash_log_path("/dev/null");
        e->clock().set_manual({2026, 1, 5, 9, 30, 0});
        register_game(*e);
        return e;
    }();
    return *engine;
}

}  // namespace lt::fuzz
