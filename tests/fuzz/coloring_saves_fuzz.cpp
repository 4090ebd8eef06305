// The colouring game's saves as the game reads them. The first byte picks the form of the maps
// among the parts that follow (cut at NUL bytes): 'R' gives whole files as they lie on disk,
// anything else gives map bodies that get a correct header and checksum, so that odd bodies reach
// the readers behind the integrity check. The parts are "coloring_progress.map", a picture's
// colour map and its pixel-count file (last, so it may hold NUL bytes); an empty part leaves its
// file missing. Then start-up's load, the picture's build-time reads and Next's choice run (the
// previews are PNG pictures, read as the PNG fuzz program reads them).

#include <array>

#include "infinite_games/coloring/coloring_progress.h"
#include "infinite_games/coloring/coloring_saves.h"
#include "infinite_games/coloring/g15_control.h"
#include "platform/files/files.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr const char* picture = "ox";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    lt::Engine& e = lt::fuzz::game_engine();
    const bool raw = data[0] == 'R';
    const std::array<std::string, 3> files{"coloring_progress.map", lt::colour_map_file(picture),
                                           lt::pixel_count_file(picture)};
    const auto parts = lt::fuzz::split_parts(data + 1, size - 1, files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto file = e.files().path_of(files[i]);
        const bool map = i < 2;
        if (parts[i].empty())
            std::filesystem::remove(file);
        else
            lt::fuzz::write_file(
                file, map && !raw ? lt::fuzz::with_map_header(parts[i]) : std::string(parts[i]));
    }
    lt::init_coloring_progress();
    for (const std::string& p : lt::g().coloring_lst) lt::picture_progress(p);
    lt::load_colour_map(picture);
    lt::load_pixel_counts(picture);
    lt::next_coloring(lt::g().coloring_lst, picture);
    return 0;
}
