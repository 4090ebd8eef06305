// letter-trail: parses the command line, starts the engine with the game and runs it.

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/input_replay.h"
#include "platform/runtime/input_script.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    lt::ParseResult parsed = lt::parse_options(args);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exit_code == 0 ? stdout : stderr);
        return parsed.exit_code;
    }
    lt::EngineOptions options = *parsed.options;
    if (options.assets_dir.empty()) options.assets_dir = lt::default_assets_dir(argv[0]);
    // A bad script stops the run before it starts, like a bad flag.
    std::optional<lt::InputScript> script;
    if (!options.input_script.empty()) {
        lt::ScriptParse loaded = lt::load_input_script(options.input_script);
        if (!loaded.script) {
            std::fprintf(stderr, "%s\n", loaded.error.c_str());
            return 2;
        }
        script = std::move(loaded.script);
    }
    // Listing the rooms needs the game's registration only: no window, no run.
    if (options.list_rooms) options.video = lt::VideoMode::None;
    try {
        lt::Engine engine(options);
        lt::register_game(engine);
        const std::vector<std::string> rooms = engine.rooms().names();
        if (options.list_rooms) {
            for (const std::string& room : rooms) std::printf("%s\n", room.c_str());
            return 0;
        }
        // An unknown room is a bad value like any other: the rooms there are, and exit code 2.
        if (!options.goto_room.empty() && !engine.rooms().find(options.goto_room)) {
            std::fprintf(stderr,
                         "letter-trail: bad --goto value %s: there is no such room; the rooms:\n",
                         options.goto_room.c_str());
            for (const std::string& room : rooms) std::fprintf(stderr, "  %s\n", room.c_str());
            return 2;
        }
        engine.start(lt::first_room);
        if (script) engine.service<lt::InputReplay>().play(std::move(*script));
        const int code = engine.run();
        if (const std::size_t left = script ? engine.service<lt::InputReplay>().pending() : 0)
            std::fprintf(stderr,
                         "letter-trail: the run ended before %zu event%s of the input script\n",
                         left, left == 1 ? "" : "s");
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "letter-trail: %s\n", e.what());
        return 1;
    }
}
