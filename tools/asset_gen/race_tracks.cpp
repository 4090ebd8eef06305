// The race's ten tracks, "infinite_games/race/tracks/lvl_<n>.0.json". Each is laid out as a row
// of zones from its recipe: hills with road objects and letters, a loop, a small or a big ramp
// with the flight after it, a speed pad on the flat, and the finish. The road objects stand on
// the rider's line (40 below the road's top line), tilted with the road. Every track is read back
// with the game's own reader and checked against the rules a child needs to ride it to the end.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "infinite_games/race/race_track.h"
#include "infinite_games/race/road_height.h"
#include "tools/asset_gen/race_art.h"

namespace lt::assets {

namespace {

constexpr int parts = 4;
constexpr double road_y = 420;
constexpr double rider_line = 40;   // the rider's wheels, below the road's top line
constexpr double slot_rise = 75;    // a letter slot above the rider's line (its letter 30 lower)
constexpr double max_slope = 0.27;  // about 15 degrees
constexpr double flight = 1000;     // kept clear after a ramp's edge

enum class Zone { Hills, Loop, Ramp, BigRamp, Speed };

struct Recipe {
    std::vector<Zone> zones;
    bool birds;
    bool creatures;
};

Recipe recipe(int n) {
    using enum Zone;
    switch (n) {
        case 1:
            return {{Hills, Loop, Hills, Ramp, Hills}, false, false};
        case 2:
            return {{Hills, Ramp, Hills, Speed, Hills, Loop, Hills}, true, false};
        case 3:
            return {{Hills, Hills, Loop, Hills, BigRamp, Hills}, false, true};
        case 4:
            return {{Speed, Hills, Ramp, Hills, Loop, Hills, Hills}, true, false};
        case 5:
            return {{Hills, BigRamp, Hills, Loop, Hills, Ramp, Hills}, true, false};
        case 6:
            return {{Hills, Loop, Hills, Speed, Hills, Ramp, Hills}, false, true};
        case 7:
            return {{Hills, Ramp, Hills, BigRamp, Hills, Loop, Hills}, true, false};
        case 8:
            return {{Hills, Speed, Hills, Loop, Hills, Hills, Ramp, Hills}, false, true};
        case 9:
            return {{Hills, Loop, Hills, Ramp, Hills, BigRamp, Hills}, true, false};
        default:
            return {
                {Hills, Hills, Ramp, Hills, Loop, Hills, Speed, Hills, BigRamp, Hills}, true, true};
    }
}

// A small deterministic generator, one per track.
struct Dice {
    std::uint64_t state;
    double next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
    int pick(int n) { return std::min(n - 1, static_cast<int>(next() * n)); }
};

// A bump of the road: a hill (up, negative y) or a dip over [from, from + length].
struct Bump {
    double from, length, depth;
};

struct Layout {
    RaceTrack track;
    std::vector<Bump> bumps;
    std::vector<double> slot_places;                   // candidate letter x's on the hills
    std::vector<std::pair<double, double>> air_slots;  // over a ramp's flight: x, height
    double x = 0;                                      // where the next zone begins
};

double height(const Layout& l, double x) {
    double y = road_y;
    for (const Bump& b : l.bumps)
        if (x > b.from && x < b.from + b.length)
            y += b.depth * (1 - std::cos(2 * M_PI * (x - b.from) / b.length)) / 2;
    return y;
}

double tilt(const Layout& l, double x) {
    return -std::atan2(height(l, x + 20) - height(l, x - 20), 40) * 180 / M_PI;
}

void place(Layout& l, double x, const std::string& type, const std::string& skin = "") {
    RaceObstacleEntry o;
    o.x = x;
    o.y = height(l, x) + rider_line;
    o.angle = tilt(l, x);
    o.type = type;
    o.skin = skin;
    l.track.obstacles.push_back(o);
}

void sign(Layout& l, double x, int n) {
    l.track.signs.push_back({x, height(l, x) + 10, 0, "sign_" + std::to_string(n)});
}

void hills(Layout& l, Dice& d) {
    const double length = d.range(1300, 2100);
    const int count = 1 + d.pick(2);
    const double each = length / count;
    for (int i = 0; i < count; ++i) {
        const double up = d.next() < 0.7 ? -1 : 1;
        const double depth = up * d.range(0.025, 0.055) * each;
        l.bumps.push_back({l.x + i * each, each, depth});
    }
    static const char* kinds[] = {"conus", "luja", "yashik", "grib_samokat", "hvorost"};
    double at = l.x + d.range(150, 250);
    while (at < l.x + length - 150) {
        const int k = d.pick(5);
        place(l, at, kinds[k], k == 3 && d.next() < 0.4 ? "blue" : "");
        const double gap = d.range(300, 460);
        l.slot_places.push_back(at + gap * 0.45);
        at += gap;
    }
    l.x += length;
}

void loop(Layout& l) {
    sign(l, l.x + 40, 1);
    place(l, l.x + 300, "petlia_part_1");
    l.slot_places.push_back(l.x + 700);
    l.x += 800;
}

void ramp(Layout& l, Dice& d, bool big) {
    const double half = big ? 200 : 140, rise = big ? 135 : 99;
    const double at = l.x + 350 + half;
    sign(l, l.x + 60, 2);
    if (d.next() < 0.5) place(l, l.x + 150, "speed", d.next() < 0.5 ? "blue" : "orange");
    place(l, at, big ? "tramplin_1" : "tramplin_0");
    // A letter up in the air over the flight, where the rider passes at the top of its hop.
    l.air_slots.push_back({at + half + 260, rise + 60});
    l.slot_places.push_back(at + half + flight - 120);
    l.x = at + half + flight;
}

void speed(Layout& l, Dice& d) {
    static const char* skins[] = {"blue", "green", "orange"};
    place(l, l.x + 200, "speed", skins[d.pick(3)]);
    l.slot_places.push_back(l.x + 500);
    l.x += 700;
}

// The letter slots: ten places spread over the candidates, in x order, numbered left to right.
void slots(Layout& l, Dice& d) {
    std::vector<std::pair<double, double>> all;  // x, height above the rider's line
    for (double x : l.slot_places) all.push_back({x, slot_rise});
    for (const auto& air : l.air_slots)
        if (d.next() < 0.6) all.push_back(air);
    std::sort(all.begin(), all.end());
    if (all.size() < static_cast<std::size_t>(max_race_slots))
        throw std::runtime_error("too few places for the letters");
    for (int k = 0; k < max_race_slots; ++k) {
        const std::size_t i = static_cast<std::size_t>(
            std::lround(k * (all.size() - 1) / static_cast<double>(max_race_slots - 1)));
        const auto [x, rise] = all[i];
        l.track.numbers.push_back(
            {x, height(l, x) + rider_line - rise, 0, "number_" + std::to_string(k)});
    }
}

void scenery(Layout& l, Dice& d, const Recipe& r) {
    const double end = l.track.road_end(race_road_width);
    int n = 0;
    for (double x = 120 + d.range(0, 200); x < end - 100; x += d.range(260, 520), ++n) {
        const bool tree = d.next() < 0.6;
        RaceTree t;
        t.x = x;
        t.y = height(l, x) + 14;
        const int kind = tree ? 1 + d.pick(4) : 1 + d.pick(3);
        t.type = (tree ? "tree_" : "bush_") + std::to_string(kind);
        if (tree && r.birds && n % 2 == 0) {
            static const char* skins[] = {"red", "pigeon", "yellow"};
            const RacePerch perch = race_tree_perch(kind);
            const int birds = 1 + d.pick(2);
            for (int b = 0; b < birds; ++b) {
                const double along = birds == 1 ? 1 : 0.7 + 0.45 * b;
                t.birds.push_back({x + perch.dx * along, t.y - perch.up, 0, skins[d.pick(3)],
                                   d.next() < 0.5 ? 1.0 : -1.0});
            }
        }
        l.track.trees.push_back(std::move(t));
    }
    if (r.creatures)
        for (double x : {end * 0.3, end * 0.65})
            l.track.creatures.push_back(
                {x, height(l, x) + 8, 0, x < end / 2 ? "bear_samokat" : "bobri_samokat"});
}

RaceTrack make_track(int n) {
    Dice d{0x5eed0000ull + static_cast<std::uint64_t>(n) * 7919};
    const Recipe r = recipe(n);
    Layout l;
    l.track.road_x = 0;
    l.track.road_y = road_y;
    l.track.max_road_parts = parts;
    place(l, 450, "start");
    sign(l, 700, 0);
    l.x = 700;
    for (Zone z : r.zones) {
        switch (z) {
            case Zone::Hills:
                hills(l, d);
                break;
            case Zone::Loop:
                loop(l);
                break;
            case Zone::Ramp:
                ramp(l, d, false);
                break;
            case Zone::BigRamp:
                ramp(l, d, true);
                break;
            case Zone::Speed:
                speed(l, d);
                break;
        }
    }
    const double finish = l.x + 300;
    place(l, finish, "finish");
    sign(l, finish - 250, 3);
    const int pieces = static_cast<int>(std::ceil((finish + 700) / race_road_width));
    for (int p = 0; p < pieces; ++p) {
        std::vector<double> heights;
        for (int i = 0; i <= parts; ++i)
            heights.push_back(
                std::round(height(l, race_road_width * (p + static_cast<double>(i) / parts))));
        l.track.road_pos.push_back(std::move(heights));
    }
    slots(l, d);
    scenery(l, d, r);
    return l.track;
}

// What a child needs beyond what the reader checks: a start, the slots between it and the
// finish in order, the road objects on the rider's line, climbable slopes, and nothing set off
// under a jump or inside the loop.
void check(const RaceTrack& t, int n) {
    auto fail = [n](const std::string& why) {
        throw std::runtime_error("track " + std::to_string(n) + ": " + why);
    };
    const RoadShape road{t.road_x, race_road_width, t.max_road_parts, &t.road_pos};
    double start = -1, finish = -1;
    for (const RaceObstacleEntry& o : t.obstacles) {
        if (o.type == "start") start = o.x;
        if (o.type == "finish") finish = o.x;
        if (std::abs(o.y - road_height(road, o.x) - rider_line) > 3)
            fail(o.type + " at " + std::to_string(o.x) + " is off the road line");
    }
    if (start < 0 || finish <= start) fail("no start before the finish");
    double last = start;
    for (const RacePlacement& s : t.numbers) {
        if (s.x <= last || s.x >= finish) fail("letter slots out of order or past the finish");
        last = s.x;
    }
    for (const auto& piece : t.road_pos)
        for (std::size_t i = 1; i < piece.size(); ++i)
            if (std::abs(piece[i] - piece[i - 1]) / (race_road_width / parts) > max_slope)
                fail("a slope too steep to climb");
    for (const RaceObstacleEntry& o : t.obstacles) {
        const bool ramp = o.type == "tramplin_0" || o.type == "tramplin_1";
        if (!ramp && o.type != "petlia_part_1") continue;
        const double from = o.x, to = o.x + (ramp ? flight + 140 : 300);
        for (const RaceObstacleEntry& other : t.obstacles)
            if (other.x > from && other.x < to) fail(other.type + " lies under a stunt");
    }
}

}  // namespace

void add_race_tracks(AssetPlan& plan) {
    for (int n = 1; n <= 10; ++n) {
        const std::string path = "infinite_games/race/tracks/lvl_" + std::to_string(n) + ".0.json";
        ManifestEntry entry;
        entry.path = path;
        entry.kind = AssetKind::Data;
        plan.add({path, {entry}, [n, path](const Output& out) {
                      const RaceTrack track = make_track(n);
                      check(track, n);
                      const std::string text = write_race_track(track);
                      std::string error;
                      if (!read_race_track(text, race_road_width, &error))
                          throw std::runtime_error("track " + std::to_string(n) + ": " + error);
                      std::ofstream(out.file(path), std::ios::binary) << text;
                  }});
    }
}

}  // namespace lt::assets
