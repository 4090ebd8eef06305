// save-loop SAVE_DIR ASSETS_DIR: a launch of the game that then saves progress without end, for
// the kill test. It starts as the game does (start-up loads every saved map, creating a missing
// or damaged one) and reports any error line of that load as "error <line>". Then, round after
// round, it writes the round number as "save_round" into each saved map and the consent file and
// reports each finished save as "<file> <round>" on standard output, unbuffered.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/game.h"
#include "curriculum/words.h"
#include "platform/runtime/engine.h"
#include "services/analytics/metrics.h"
#include "shell/globals.h"
#include "shell/startup/startupset.h"

namespace {

void report(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) std::_Exit(4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: save-loop SAVE_DIR ASSETS_DIR\n");
        return 2;
    }
    lt::EngineOptions o;
    o.video = lt::VideoMode::None;
    o.seed = 1;
    o.save_dir = argv[1];
    o.assets_dir = argv[2];
    lt::Engine engine(o);
    engine.log().set_echo(false);
    engine.log().set_capture(true);
    lt::register_game(engine);
    lt::startupset();
    for (const std::string& line : engine.log().captured())
        if (line.find("[ERROR]") != std::string::npos) report("error " + line);

    lt::SavedMap* maps[] = {&lt::g().setting, &lt::g().progress, &lt::g().updMap,
                            &lt::words().priority_map, &lt::metrics().metrica};
    long round = static_cast<long>(lt::g().setting.number("save_round", 0));
    report("start " + std::to_string(round));
    for (;;) {
        ++round;
        for (lt::SavedMap* map : maps) {
            map->set("save_round", round);
            if (map->save()) report(map->file() + " " + std::to_string(round));
        }
        lt::IniFile consent;
        consent.set("consent", "init", std::to_string(round));
        if (engine.files().save_ini("consent_info", consent))
            report("consent_info " + std::to_string(round));
    }
}
