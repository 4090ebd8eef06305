// The saved maps as start-up reads them. The first byte picks the form of the parts that follow
// (cut at NUL bytes), one per file of the save folder: 'R' gives whole files as they lie on disk,
// anything else gives map bodies that get a correct header and checksum, so that odd bodies reach
// the readers behind the integrity check. An empty part leaves its file missing. Then start-up
// loads the maps and the games' readers ask them what they ask.

#include <array>

#include "curriculum/letter_progress.h"
#include "curriculum/use_counts.h"
#include "platform/files/files.h"
#include "platform/runtime/engine.h"
#include "services/analytics/discovered_rooms.h"
#include "shell/globals.h"
#include "shell/startup/startupset.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr std::array<const char*, 6> map_files{"setting.map",  "progress.map", "upd.map",
                                               "priority.map", "metrica.map",
                                               "discovered_rooms.map"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    lt::Engine& e = lt::fuzz::game_engine();
    const bool raw = data[0] == 'R';
    const auto parts = lt::fuzz::split_parts(data + 1, size - 1, map_files.size());
    for (std::size_t i = 0; i < map_files.size(); ++i) {
        const auto file = e.files().path_of(map_files[i]);
        if (parts[i].empty())
            std::filesystem::remove(file);
        else
            lt::fuzz::write_file(file,
                                 raw ? std::string(parts[i]) : lt::fuzz::with_map_header(parts[i]));
    }
    lt::startupset();
    lt::load_priority_map();  // start-up reads it once per run; each input is a new run
    for (const std::string& letter : lt::g().letters_order) lt::get_level_progress(letter);
    lt::is_all_letters_completed();
    lt::get_next_letter();
    lt::get_unused_letter();
    lt::get_unused_word();
    lt::load_struct(lt::discovered_file);
    return 0;
}
