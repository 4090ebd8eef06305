// save-loop SAVE_DIR ASSETS_DIR: a launch of the game that then saves progress without end, for
// the kill test. It starts as the game does (start-up loads every saved map, creating a missing
// or damaged one) and reports any error line of that load as "error <line>". Then, round after
// round, it writes the round number as "save_round" into each saved map and the consent file, and
// into a colouring picture's saves (as region 0's colour, region 0's pixel count and the colour
// of the preview's pixels), and reports each finished save as "<file> <round>" on standard
// output, unbuffered.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/game.h"
#include "curriculum/words.h"
#include "infinite_games/coloring/coloring_progress.h"
#include "infinite_games/coloring/coloring_saves.h"
#include "platform/runtime/engine.h"
#include "services/analytics/metrics.h"
#include "shell/globals.h"
#include "shell/startup/startupset.h"

namespace {

void report(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) std::_Exit(4);
}

// The picture's colour map, pixel counts and preview, each holding the round.
void save_coloring(long round) {
    const char* picture = "balloon";
    const auto value = static_cast<std::uint32_t>(round) & 0xffffff;
    lt::RegionColors colours;
    colours.fill(lt::c_white);
    colours[0] = static_cast<int>(value);
    if (lt::save_colour_map(picture, colours))
        report(lt::colour_map_file(picture) + " " + std::to_string(round));
    lt::PixelCounts counts{};
    counts[0] = value;
    if (lt::save_pixel_counts(picture, counts))
        report(lt::pixel_count_file(picture) + " " + std::to_string(round));
    std::vector<std::uint8_t> rgba(
        static_cast<std::size_t>(lt::preview_width) * lt::preview_height * 4, 255);
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>(value >> (8 * c));
    if (lt::save_preview(picture, rgba))
        report(lt::preview_file(picture) + " " + std::to_string(round));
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

    lt::SavedMap* maps[] = {&lt::g().setting,       &lt::g().progress,
                            &lt::g().updMap,        &lt::words().priority_map,
                            &lt::metrics().metrica, &lt::coloring_progress()};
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
        save_coloring(round);
    }
}
