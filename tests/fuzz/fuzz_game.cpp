/*
 * Builds one desktop and one Android engine, each at its first call, with a fixed seed and a
 * hand-set clock so that neither varies between runs.
 */
#include "tests/fuzz/fuzz_game.h"

#include <memory>

#include "app/game.h"
#include "platform/runtime/engine.h"
#include "tests/fuzz/fuzz_support.h"

namespace lt::fuzz {
namespace {

// scratch_dir() runs before the engine's static is complete, so at exit the engine goes before its
// folder.
std::unique_ptr<Engine> make_engine(Os os) {
    EngineOptions o;
    o.video = VideoMode::None;
    o.os = os;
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
}

}  // namespace

Engine& game_engine() {
    static const std::unique_ptr<Engine> engine = make_engine(Os::Desktop);
    return *engine;
}

Engine& phone_engine() {
    static const std::unique_ptr<Engine> engine = make_engine(Os::Android);
    return *engine;
}

}  // namespace lt::fuzz
