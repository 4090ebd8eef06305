/*
 * Converts race tracks between JSON text and RaceTrack, and refuses a track that breaks the rules
 * of the format or of riding. read_race_track parses the text and hands it to read, which fills
 * the track key by key through small checking helpers and then tests climbs and finish on the
 * result. A helper that meets a bad value throws Refused with the reason, and read_race_track
 * turns that into an empty result and an error text. write_race_track produces the same layout, so
 * a new field needs a change on both sides. The type lists here decide which entries are kept.
 */
#include "infinite_games/race/race_track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace lt {

namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 11> obstacle_types{
    "start",      "conus",        "luja",    "yashik", "petlia_part_1", "tramplin_0",
    "tramplin_1", "grib_samokat", "hvorost", "speed",  "finish"};
// Each of these must also stand in obstacle_types, or the reader drops it before its picture
// matters.
constexpr std::array<std::string_view, 5> picture_obstacles{"start", "petlia_part_1", "tramplin_0",
                                                            "tramplin_1", "finish"};
constexpr std::array<std::string_view, 4> sign_types{"sign_0", "sign_1", "sign_2", "sign_3"};
constexpr std::array<std::string_view, 2> creature_types{"bear_samokat", "bobri_samokat"};
constexpr std::array<const char*, 8> required_keys{"road_x",    "road_y",         "obstacle_pos",
                                                   "road_pos",  "max_road_parts", "numbers_pos",
                                                   "signs_pos", "trees_pos"};

// Track files are small; anything far larger, or far away, is not a track.
constexpr std::size_t max_text_size = 4 << 20;
constexpr double max_coordinate = 1e6;
constexpr int max_parts = 64;
constexpr std::size_t max_pieces = 2000;
constexpr std::size_t max_entries = 5000;
constexpr int max_nesting = 8;  // a bird of a tree lies 4 deep
constexpr double max_climb_degrees = 30;

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The reason a track is refused.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The bound keeps later sums and the conversion of max_road_parts to int far from overflow. `what`
// names the value in the error text.
double number(const json& v, const std::string& what) {
    if (!v.is_number()) throw Refused(what + " is not a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::abs(d) > max_coordinate) throw Refused(what + " is out of range");
    return d;
}

std::string text(const json& v, const std::string& what) {
    if (!v.is_string()) throw Refused(what + " is not a text");
    return v.get<std::string>();
}

// Hands back the same value by reference, so a range-for can check and walk a list in one
// expression; the JSON must outlive the loop.
const json& list(const json& v, const std::string& what) {
    if (!v.is_array()) throw Refused(what + " is not a list");
    if (v.size() > max_entries) throw Refused(what + " has too many entries");
    return v;
}

// An entry [x, y, angle, name, ...] with at least `least` values.
RacePlacement placement(const json& e, const std::string& what, std::size_t least = 4) {
    // The size is tested before indexing, because reading past the end of a const JSON array is
    // undefined. Extra values are allowed here, and callers read the optional ones themselves.
    if (!e.is_array() || e.size() < least)
        throw Refused(what + " has fewer than " + std::to_string(least) + " values");
    return {number(e[0], what + " x"), number(e[1], what + " y"), number(e[2], what + " angle"),
            text(e[3], what + " type")};
}

std::vector<std::vector<double>> read_road(const json& road, int parts) {
    // Called for its check alone. The piece limit below is tighter than the general entry limit it
    // applies.
    list(road, "road_pos");
    if (road.empty()) throw Refused("road_pos has no road pieces");
    if (road.size() > max_pieces) throw Refused("road_pos has too many road pieces");
    std::vector<std::vector<double>> out;
    for (std::size_t r = 0; r < road.size(); ++r) {
        const std::string what = "road piece " + std::to_string(r);
        // P segments have P + 1 ends: with max_road_parts 8 each piece needs exactly 9 heights.
        if (!road[r].is_array() || road[r].size() != static_cast<std::size_t>(parts) + 1)
            throw Refused(what + " does not have max_road_parts + 1 heights");
        std::vector<double> heights;
        for (const json& h : road[r]) heights.push_back(number(h, what + " height"));
        out.push_back(std::move(heights));
    }
    return out;
}

std::vector<RaceObstacleEntry> read_obstacles(const json& entries) {
    std::vector<RaceObstacleEntry> out;
    for (const json& e : list(entries, "obstacle_pos")) {
        RaceObstacleEntry o{placement(e, "an obstacle"), ""};
        if (e.size() > 4) o.skin = text(e[4], "an obstacle's skin");
        // The type is looked at last, so an entry of an unknown type is skipped quietly, but one
        // with a malformed position still refuses the whole track.
        if (is_race_obstacle_type(o.type)) out.push_back(std::move(o));
    }
    return out;
}

// Slot k must be named "number_<k>": 0 upward, without gaps or repeats, at most ten.
std::vector<RacePlacement> read_slots(const json& entries) {
    std::vector<RacePlacement> out;
    std::array<bool, max_race_slots> seen{};
    for (const json& e : list(entries, "numbers_pos")) {
        RacePlacement p = placement(e, "a letter slot");
        const std::string& n = p.type;
        // The length test comes first and makes n[7] valid: seven characters of "number_" and one
        // digit. A name such as "number_10" fails on its length.
        if (n.size() != 8 || n.compare(0, 7, "number_") != 0 || n[7] < '0' || n[7] > '9')
            throw Refused("letter slot \"" + n + "\" is not number_0 .. number_9");
        // A reference, so that setting it below marks the slot as used.
        bool& s = seen[static_cast<std::size_t>(n[7] - '0')];
        if (s) throw Refused("letter slot \"" + n + "\" comes twice");
        s = true;
        out.push_back(std::move(p));
    }
    // Slots may come in any order in the file; only the set counts. With 0, 1 and 3 seen, the
    // first free one is 2 and a used one follows, so the track is refused. With 0, 1 and 2 nothing
    // follows, and an empty list passes as well.
    const auto first_free = std::find(seen.begin(), seen.end(), false);
    if (std::find(first_free, seen.end(), true) != seen.end())
        throw Refused("the letter slots have a gap");
    return out;
}

// Shared by signs and creatures, which differ only in the key named in errors and in the check
// that decides which types stay.
template <class Check>
std::vector<RacePlacement> read_placements(const json& entries, const std::string& what,
                                           Check listed_type) {
    std::vector<RacePlacement> out;
    for (const json& e : list(entries, what)) {
        RacePlacement p = placement(e, "an entry of " + what);
        if (listed_type(p.type)) out.push_back(std::move(p));
    }
    return out;
}

std::vector<RaceTree> read_trees(const json& entries) {
    std::vector<RaceTree> out;
    for (const json& e : list(entries, "trees_pos")) {
        RaceTree t{placement(e, "a tree"), 0, {}};
        if (e.size() > 4) t.depth_shift = number(e[4], "a tree's depth shift");
        if (e.size() > 5)
            for (const json& b : list(e[5], "a tree's birds")) {
                // A bird needs its fifth value, the facing, whereas the other entries make do with
                // four. Birds are checked before the tree's type is, so a bad bird refuses the
                // track even under a tree that would be left out.
                const RacePlacement p = placement(b, "a bird", 5);
                t.birds.push_back({p.x, p.y, p.angle, p.type, number(b[4], "a bird's facing")});
            }
        if (is_race_tree_type(t.type)) out.push_back(std::move(t));
    }
    return out;
}

RaceTrack read(const json& file, double road_width) {
    if (!file.is_object()) throw Refused("the file is not a JSON object");
    for (const char* key : required_keys)
        if (!file.contains(key)) throw Refused(std::string("the key \"") + key + "\" is missing");
    RaceTrack t;
    t.road_x = number(file["road_x"], "road_x");
    t.road_y = number(file["road_y"], "road_y");
    const double parts = number(file["max_road_parts"], "max_road_parts");
    // The whole-number test works on the double, before the cast could cut off a fraction. The
    // value must be settled before road_pos is read, since it fixes the length of each piece.
    if (parts != std::floor(parts) || parts < 1 || parts > max_parts)
        throw Refused("max_road_parts is not a whole number from 1 to 64");
    t.max_road_parts = static_cast<int>(parts);
    t.road_pos = read_road(file["road_pos"], t.max_road_parts);
    t.obstacles = read_obstacles(file["obstacle_pos"]);
    t.numbers = read_slots(file["numbers_pos"]);
    t.signs = read_placements(file["signs_pos"], "signs_pos", is_race_sign_type);
    t.trees = read_trees(file["trees_pos"]);
    // The one optional key: a track without it simply has no creatures.
    if (file.contains("creatures_pos"))
        t.creatures =
            read_placements(file["creatures_pos"], "creatures_pos", is_race_creature_type);

    // A climb too steep for the scooter (or a step up between pieces) would stop the child.
    const double run = road_width / t.max_road_parts,
                 climb = std::tan(max_climb_degrees * M_PI / 180);
    // Since y grows downward, a climb is a drop in value from one height to the next; descents
    // give a negative difference and pass at any steepness. With pieces 640 long and P = 8, run is
    // 80 and a segment may rise about 46.2.
    for (std::size_t r = 0; r < t.road_pos.size(); ++r) {
        const std::vector<double>& h = t.road_pos[r];
        for (std::size_t i = 1; i < h.size(); ++i)
            if (h[i - 1] - h[i] > climb * run) throw Refused("a climb is too steep to ride");
        // Pieces meet at the same x, so a step has no run of its own; it is measured against a
        // fixed 100 units, which allows about 57.7.
        if (r + 1 < t.road_pos.size() && h.back() - t.road_pos[r + 1].front() > climb * 100)
            throw Refused("a step up between road pieces is too steep to ride");
    }

    bool finish_reached = false;
    // One fitting finish is enough, whatever other finish entries there are. For a road from 0 to
    // 5000 it must lie beyond the start and at 4800 or less, leaving 200 for the coast.
    for (const RaceObstacleEntry& o : t.obstacles)
        if (o.type == "finish" && o.x > t.start_position() &&
            o.x + finish_coast <= t.road_end(road_width))
            finish_reached = true;
    if (!finish_reached) throw Refused("no finish lies after the start with its coast on the road");
    return t;
}

}  // namespace

bool is_race_obstacle_type(std::string_view type) {
    return listed(obstacle_types, type);
}
bool is_race_picture_obstacle(std::string_view type) {
    return listed(picture_obstacles, type);
}
bool is_race_sign_type(std::string_view type) {
    return listed(sign_types, type);
}
bool is_race_creature_type(std::string_view type) {
    return listed(creature_types, type);
}

// The order is part of the contract, because positions in this list serve as cache indices;
// inserting or sorting names would shift them.
const std::vector<std::string>& race_tree_types() {
    static const std::vector<std::string> types{"bush_1", "bush_2", "bush_3", "tree_1",
                                                "tree_2", "tree_3", "tree_4"};
    return types;
}

bool is_race_tree_type(std::string_view type) {
    const auto& t = race_tree_types();
    return std::find(t.begin(), t.end(), type) != t.end();
}

// The first "start" entry in file order wins if there are several.
double RaceTrack::start_position() const {
    for (const RaceObstacleEntry& o : obstacles)
        if (o.type == "start") return o.x;
    return 250;
}

double RaceTrack::rider_start() const {
    const double start = start_position();
    // The inner min keeps the lower bound from passing the upper one, which std::clamp requires.
    // With road_x 0 and the start at 250, the wanted 50 is raised to 100; with the start at 60
    // both bounds are 60 and the rider begins there.
    return std::clamp(start - 200, std::min(road_x + race_border_margin, start), start);
}

std::optional<RaceTrack> read_race_track(std::string_view text, double road_width,
                                         std::string* error) {
    try {
        if (text.size() > max_text_size) throw Refused("the file is too large for a track");
        // The parser and a value's destructor recurse: nesting deeper than a track's is refused.
        const json file =
            json::parse(text.begin(), text.end(), [](int depth, json::parse_event_t, json&) {
                if (depth > max_nesting) throw Refused("the file is nested too deeply");
                return true;
            });
        return read(file, road_width);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string write_race_track(const RaceTrack& t) {
    // Takes the common base, so for obstacles and trees it writes the four shared values and the
    // caller appends the rest.
    auto entry = [](const RacePlacement& p) { return json::array({p.x, p.y, p.angle, p.type}); };
    json obstacles = json::array(), numbers = json::array(), signs = json::array(),
         trees = json::array(), creatures = json::array();
    for (const RaceObstacleEntry& o : t.obstacles) {
        json e = entry(o);
        if (!o.skin.empty()) e.push_back(o.skin);
        obstacles.push_back(std::move(e));
    }
    for (const RacePlacement& n : t.numbers) numbers.push_back(entry(n));
    for (const RacePlacement& s : t.signs) signs.push_back(entry(s));
    for (const RaceTree& tree : t.trees) {
        json e = entry(tree);
        // Values are found by position: birds are the sixth, so the shift must be written before
        // them even when it is 0. Without birds a zero shift is left out and reads back as 0.
        if (tree.depth_shift != 0 || !tree.birds.empty()) e.push_back(tree.depth_shift);
        if (!tree.birds.empty()) {
            json birds = json::array();
            for (const RaceBird& b : tree.birds)
                birds.push_back(json::array({b.x, b.y, b.angle, b.skin, b.facing}));
            e.push_back(std::move(birds));
        }
        trees.push_back(std::move(e));
    }
    for (const RacePlacement& c : t.creatures) creatures.push_back(entry(c));
    json file = {
        {"road_x", t.road_x},     {"road_y", t.road_y},        {"max_road_parts", t.max_road_parts},
        {"road_pos", t.road_pos}, {"obstacle_pos", obstacles}, {"numbers_pos", numbers},
        {"signs_pos", signs},     {"trees_pos", trees},        {"creatures_pos", creatures}};
    return file.dump(1);
}

// Works like a line-drawing error counter: each slot costs `letters`, and falling below zero takes
// the slot and pays back `slots`. For 5 slots and 3 letters, error starts at 2 and runs 4, 1, 3,
// 0, 2 after each step, taking slots 0, 2 and 4. Beginning at half the slots centres the choice.
// No letters or no slots give an empty list.
std::vector<int> spread_word_over_slots(int slots, int letters) {
    std::vector<int> out;
    int error = slots / 2;
    for (int d = 0; d < slots; ++d) {
        error -= letters;
        if (error < 0) {
            error += slots;
            out.push_back(d);
        }
    }
    return out;
}

}  // namespace lt
