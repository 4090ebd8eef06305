// A race track file through the game's reader. A track that is accepted is written back and must
// read the same, and the rider's height model is sampled along its whole road and beyond.

#include <cmath>
#include <cstdlib>
#include <string>

#include "infinite_games/race/race_track.h"
#include "infinite_games/race/road_height.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr double road_width = 200;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto track = lt::read_race_track(text, road_width);
    if (!track) return 0;
    const std::string written = lt::write_race_track(*track);
    const auto again = lt::read_race_track(written, road_width);
    if (!again || lt::write_race_track(*again) != written) std::abort();
    const lt::RoadShape road{track->road_x, road_width, track->max_road_parts, &track->road_pos};
    const double end = track->road_end(road_width);
    for (double x = track->road_x - 300; x <= end + 300; x += 37)
        if (!std::isfinite(lt::road_height(road, x))) std::abort();
    lt::spread_word_over_slots(static_cast<int>(track->numbers.size()), 8);
    return 0;
}
