// letter-trail: parses the command line, starts the engine with the game and runs it.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/runtime/engine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    lt::ParseResult parsed = lt::parse_options(args);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exit_code == 0 ? stdout : stderr);
        return parsed.exit_code;
    }
    lt::EngineOptions options = *parsed.options;
    if (options.assets_dir.empty()) options.assets_dir = lt::default_assets_dir(argv[0]);
    try {
        lt::Engine engine(options);
        lt::register_game(engine);
        engine.start(lt::first_room);
        return engine.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "letter-trail: %s\n", e.what());
        return 1;
    }
}
