#pragma once
// A race track as its JSON file gives it: the road's heights, the road objects, the letter slots,
// the signs, the trees with their birds and the animals beside the road, in room units with y
// growing downward. Plain data with no dependencies beyond JSON: the game reads and checks the
// files with it, and the asset generator writes its tracks with it and checks them the same way.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

// One placed thing: [x, y, angle, type] in the file.
struct RacePlacement {
    double x = 0, y = 0, angle = 0;
    std::string type;
};

struct RaceObstacleEntry : RacePlacement {
    std::string skin;  // empty unless the file gives one
};

struct RaceBird {
    double x = 0, y = 0, angle = 0;
    std::string skin;
    double facing = 1;  // its sign: as drawn (positive) or mirrored (negative)
};

struct RaceTree : RacePlacement {
    double depth_shift = 0;
    std::vector<RaceBird> birds;
};

struct RaceTrack {
    double road_x = 0, road_y = 0;
    int max_road_parts = 1;                     // P: segments of every road piece
    std::vector<std::vector<double>> road_pos;  // N pieces of P + 1 heights each
    std::vector<RaceObstacleEntry> obstacles;   // listed types only, in file order
    std::vector<RacePlacement> numbers;         // letter slots; type is "number_<k>"
    std::vector<RacePlacement> signs;
    std::vector<RaceTree> trees;
    std::vector<RacePlacement> creatures;

    int road_count() const { return static_cast<int>(road_pos.size()); }
    // The right end of the road for road pieces `road_width` long.
    double road_end(double road_width) const { return road_x + road_width * road_count(); }
    // The x of the "start" entry; 250 when the track has none.
    double start_position() const;
    // Where the rider is created: 200 before the start, within road_x + 100 .. the start.
    double rider_start() const;
};

// The names a track may use; entries of other types are left out when reading.
bool is_race_obstacle_type(std::string_view type);
bool is_race_picture_obstacle(std::string_view type);  // a PNG, not a skeleton
bool is_race_sign_type(std::string_view type);
bool is_race_tree_type(std::string_view type);
bool is_race_creature_type(std::string_view type);
// The tree types in the order of their cache indices (bushes 1 to 3, then trees 1 to 4).
const std::vector<std::string>& race_tree_types();

inline constexpr int max_race_slots = 10;          // "number_0" .. "number_9"
inline constexpr double finish_coast = 200;        // the rider coasts this far past the finish
inline constexpr double race_border_margin = 100;  // the rider stays this far inside the road

// Reads a track file and checks that a child can ride it: every required key with values of the
// right shape, at least one road piece of P + 1 heights (P from 1 to 64), no climb steeper than
// 30 degrees, letter slots named "number_0" upward without gaps or repeats, and a finish after
// the start whose coast ends on the road (pieces `road_width` long). Entries of unknown types are left out. A track that fails
// gives no value and the reason in `error`.
std::optional<RaceTrack> read_race_track(std::string_view text, double road_width,
                                         std::string* error = nullptr);

// The JSON text of a track, in the form read_race_track reads.
std::string write_race_track(const RaceTrack& track);

// The slots that take the letters of a word of `letters` letters spread evenly over `slots`
// slots, in order: every slot when the word is as long or longer.
std::vector<int> spread_word_over_slots(int slots, int letters);

}  // namespace lt
