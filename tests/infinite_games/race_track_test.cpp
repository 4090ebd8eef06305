// The track reader and its checks, the road's height model and the spreading of a word over the
// letter slots; and the ten generated tracks, each read by the game's reader.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include "infinite_games/race/race_track.h"
#include "infinite_games/race/road_height.h"
#include "tests/harness/harness.h"

namespace lt::test {
namespace {

using nlohmann::json;

// Feeds the track reader JSON text derived from one good track, then checks the road's height
// model, the spreading of letters over slots and the generated files. good_track builds a fresh
// document on each call, with changes that copy and dumps it, and read passes the text on with the
// road width. The refused files run as one parameterized test, one case per entry of
// broken_tracks. No game world is started, so the tests here share no state.
constexpr double road_width = 200;  // ten pieces: the road ends at 2000

// A small track a child can ride: ten flat pieces, a start, a finish, three slots, a tree with
// a bird.
json good_track() {
    // The flat pieces meet at equal heights, and the finish at 1500 leaves 500 units of road
    // behind it, so the checks on slope, joints and road end all pass until a test changes
    // something.
    json road = json::array();
    for (int r = 0; r < 10; ++r) road.push_back({400, 400, 400});
    // The JSON library turns a braced list into an object when each element is a pair starting
    // with a string. The outer list therefore becomes an object, while the rows of numbers stay
    // arrays.
    return {{"road_x", 0},
            {"road_y", 400},
            {"max_road_parts", 2},
            {"road_pos", road},
            {"obstacle_pos",
             {{300, 440, 0, "start"}, {800, 440, 0, "conus"}, {1500, 440, 0, "finish"}}},
            {"numbers_pos",
             {{600, 365, 0, "number_0"}, {900, 365, 0, "number_1"}, {1200, 365, 0, "number_2"}}},
            {"signs_pos", {{500, 410, 0, "sign_0"}}},
            {"trees_pos", {{700, 414, 0, "tree_1", 1, {{760, 300, 0, "red", -1}}}}},
            {"creatures_pos", {{1000, 408, 0, "bear_samokat"}}}};
}

std::optional<RaceTrack> read(const std::string& text, std::string* why = nullptr) {
    // The width comes from the caller because the track text does not hold it; the road's end, 10
    // times 200, depends on it.
    return read_race_track(text, road_width, why);
}

TEST(RaceTrack, AGoodTrackReadsWithEveryPart) {
    std::string why;
    const auto t = read(good_track().dump(), &why);
    ASSERT_TRUE(t) << why;
    EXPECT_EQ(t->road_count(), 10);
    EXPECT_EQ(t->max_road_parts, 2);
    EXPECT_EQ(t->obstacles.size(), 3u);
    EXPECT_EQ(t->start_position(), 300);
    // The rider starts 200 before the start object: 300 - 200 is 100.
    EXPECT_EQ(t->rider_start(), 100);
    ASSERT_EQ(t->trees.size(), 1u);
    EXPECT_EQ(t->trees[0].depth_shift, 1);
    ASSERT_EQ(t->trees[0].birds.size(), 1u);
    EXPECT_EQ(t->trees[0].birds[0].facing, -1);
    EXPECT_EQ(t->creatures.size(), 1u);
    // What the reader reads, the writer writes back the same.
    const auto again = read(write_race_track(*t));
    ASSERT_TRUE(again);
    // Compares two written texts, not the writer's text with the dump of good_track, whose layout
    // or key order may differ.
    EXPECT_EQ(write_race_track(*again), write_race_track(*t));
}

TEST(RaceTrack, UnknownTypesAreLeftOutAndOptionalPartsMayBeMissing) {
    json t = good_track();
    // An unknown type drops only its own entry and the track still reads. An entry with too few
    // values, by contrast, refuses the whole file, as the broken tracks show.
    t["obstacle_pos"].push_back({1000, 440, 0, "rocket"});
    t["signs_pos"].push_back({600, 410, 0, "sign_9"});
    t["trees_pos"].push_back({900, 414, 0, "palm"});
    t["trees_pos"].push_back({1100, 414, 0, "bush_2"});  // no depth shift, no birds
    // The creatures may be absent altogether, unlike the signs, whose missing key is one of the
    // refused cases.
    t.erase("creatures_pos");
    const auto r = read(t.dump());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->obstacles.size(), 3u);
    EXPECT_EQ(r->signs.size(), 1u);
    // The palm is dropped and the bush kept, so the bush moves up to index 1 behind the first
    // tree.
    ASSERT_EQ(r->trees.size(), 2u);
    EXPECT_EQ(r->trees[1].depth_shift, 0);
    EXPECT_TRUE(r->trees[1].birds.empty());
    EXPECT_TRUE(r->creatures.empty());
}

TEST(RaceTrack, TheRiderStartsTwoHundredBeforeTheStartButNotOffTheRoad) {
    // The third pair shows the lower limit: 150 - 200 would be -50, and the rider is put at 100
    // instead.
    for (auto [start, rider] : {std::pair{400.0, 200.0}, {300.0, 100.0}, {150.0, 100.0}}) {
        RaceTrack t;
        t.obstacles.push_back({{start, 0, 0, "start"}, ""});
        EXPECT_EQ(t.rider_start(), rider) << "start " << start;
    }
    // With no start object at all the position falls back to 250.
    EXPECT_EQ(RaceTrack{}.start_position(), 250);
}

// A broken track file: what is wrong with it, made from the good one.
struct Broken {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string text;
};

// The change works on its own copy of the good track, so one case cannot leak into the next.
std::string with(const std::function<void(json&)>& change) {
    json t = good_track();
    change(t);
    return t.dump();
}

// The test framework finds this by overload and prints the short name on a failure instead of the
// case's contents.
void PrintTo(const Broken& b, std::ostream* os) {
    *os << b.name;
}

std::vector<Broken> broken_tracks() {
    // Kept for the truncated case: half of the text never closes its outer brace.
    const std::string good = good_track().dump();
    // Slots must be named number_0 to number_9, each once and without a gap. A finish at 1900 is
    // refused although the road runs to 2000; the rider coasts about 200 past the finish, which
    // would take it to 2100.
    std::vector<Broken> out{
        {"no_road_parts", with([](json& t) { t["max_road_parts"] = 0; })},
        {"half_a_road_part", with([](json& t) { t["max_road_parts"] = 1.5; })},
        {"road_parts_as_text", with([](json& t) { t["max_road_parts"] = "two"; })},
        {"short_heights", with([](json& t) {
             // Two heights where a piece needs three: left end, middle and right end.
             t["road_pos"][4] = {400, 400};
         })},
        {"heights_not_numbers", with([](json& t) { t["road_pos"][2][1] = "high"; })},
        {"too_steep_to_climb", with([](json& t) {
             // The road climbs 70 over each half piece of 100 units, about 35 degrees.
             t["road_pos"][3] = {400, 330, 260};
         })},
        {"a_wall_between_pieces", with([](json& t) {
             // The piece is flat in itself; what is refused is the jump of 100 between it and its
             // neighbours at 400.
             t["road_pos"][4] = {300, 300, 300};
         })},
        {"no_road_pieces", with([](json& t) { t["road_pos"] = json::array(); })},
        {"road_not_a_list", with([](json& t) { t["road_pos"] = 12; })},
        {"obstacle_with_three_values", with([](json& t) {
             // The type, the fourth value, is missing.
             t["obstacle_pos"][1] = {800, 440, 0};
         })},
        {"obstacle_not_a_list", with([](json& t) { t["obstacle_pos"][1] = "conus"; })},
        {"slot_with_two_values", with([](json& t) {
             t["numbers_pos"][0] = {600, 365};
         })},
        {"sign_with_three_values", with([](json& t) {
             t["signs_pos"][0] = {500, 410, 0};
         })},
        {"tree_with_three_values", with([](json& t) {
             t["trees_pos"][0] = {700, 414, 0};
         })},
        {"bird_with_four_values", with([](json& t) {
             // The path is first tree, its sixth value, the list of birds, then the first bird,
             // which loses its facing.
             t["trees_pos"][0][5][0] = {760, 300, 0, "red"};
         })},
        {"creature_with_one_value", with([](json& t) { t["creatures_pos"][0] = {1000}; })},
        {"slot_past_number_9", with([](json& t) { t["numbers_pos"][2][3] = "number_10"; })},
        {"slots_with_a_gap", with([](json& t) { t["numbers_pos"][1][3] = "number_3"; })},
        {"slot_twice", with([](json& t) { t["numbers_pos"][2][3] = "number_1"; })},
        {"slot_of_another_name", with([](json& t) { t["numbers_pos"][0][3] = "letter_a"; })},
        {"finish_past_the_road_end", with([](json& t) { t["obstacle_pos"][2][0] = 1900; })},
        {"finish_before_the_start", with([](json& t) { t["obstacle_pos"][2][0] = 200; })},
        {"no_finish", with([](json& t) { t["obstacle_pos"].erase(2); })},
        {"no_signs_key", with([](json& t) { t.erase("signs_pos"); })},
        {"far_away_road", with([](json& t) { t["road_x"] = 1e300; })},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not_json", "lvl 1: a road with hills"},
        {"empty", ""},
        {"a_list", "[1, 2, 3]"},
        {"nested_too_deep", std::string(300, '[') + std::string(300, ']')},
    };
    return out;
}

class BrokenTrack : public testing::TestWithParam<Broken> {};

TEST_P(BrokenTrack, IsRefusedWithAReason) {
    std::string why;
    // A refusal alone is not enough: the reader must also fill in the reason.
    EXPECT_FALSE(read(GetParam().text, &why));
    EXPECT_FALSE(why.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenTrack, testing::ValuesIn(broken_tracks()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoadHeight, FollowsTheSegmentsAndHoldsTheEndsBeyondTheRoad) {
    const std::vector<std::vector<double>> heights{{100, 100, 200}, {200, 140, 140}};
    // The road runs from 50 to 450 in segments of 100. The shape keeps only a pointer to the
    // heights, so they must outlive it. At 300, half way through the segment from 200 down to 140,
    // the height is 170.
    const RoadShape road{50, 200, 2, &heights};
    EXPECT_DOUBLE_EQ(road_height(road, 50), 100);
    EXPECT_DOUBLE_EQ(road_height(road, 200), 150);  // half way up the second segment
    EXPECT_DOUBLE_EQ(road_height(road, 250), 200);  // where the pieces meet
    EXPECT_DOUBLE_EQ(road_height(road, 300), 170);
    EXPECT_DOUBLE_EQ(road_height(road, -1000), 100);  // left of the road: its first height
    EXPECT_DOUBLE_EQ(road_height(road, 450), 140);    // at its end and beyond: its last
    EXPECT_DOUBLE_EQ(road_height(road, 9999), 140);
    const std::vector<std::vector<double>> flat{{75, 75, 75}};
    EXPECT_DOUBLE_EQ(road_height({0, 200, 2, &flat}, 123), 75);
}

TEST(LetterSlots, AWordIsSpreadEvenlyOverTheSlotsInOrder) {
    // The expected slots fit the rule of taking the middle of each letter's equal share, rounded
    // down: (i + 0.5) * 10 / letters. For 6 letters that is 0.83, 2.5, 4.17, 5.83, 7.5 and 9.17,
    // hence 0, 2, 4, 5, 7, 9. Twelve letters get the ten slots there are.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {5, {1, 3, 5, 7, 9}},
        {6, {0, 2, 4, 5, 7, 9}},
        {7, {0, 2, 3, 5, 6, 7, 9}},
        {8, {0, 1, 3, 4, 5, 6, 8, 9}},
        {9, {0, 1, 2, 3, 5, 6, 7, 8, 9}},
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},  // more letters than slots
    };
    for (const auto& [letters, slots] : cases)
        EXPECT_EQ(spread_word_over_slots(10, letters), slots) << letters << " letters";
    // No slots give an empty list, whatever the word's length.
    EXPECT_TRUE(spread_word_over_slots(0, 5).empty());
}

TEST(GeneratedTracks, EveryOneReadsHasTenSlotsAndTheyDiffer) {
    // Holds whole file texts, so two equal tracks would collapse into one entry and the size would
    // fall below ten.
    std::set<std::string> texts;
    int with_birds = 0;
    for (int n = 1; n <= 10; ++n) {
        // A file that cannot be opened leaves the text empty, which the reader refuses, so the
        // test stops there with the track's number.
        std::ifstream in(assets_dir() /
                         ("infinite_games/race/tracks/lvl_" + std::to_string(n) + ".0.json"));
        std::stringstream text;
        text << in.rdbuf();
        std::string why;
        const auto t = read_race_track(text.str(), road_width, &why);
        ASSERT_TRUE(t) << "track " << n << ": " << why;
        EXPECT_EQ(t->numbers.size(), 10u) << n;
        auto has = [&](const char* type) {
            for (const auto& o : t->obstacles)
                if (o.type == type) return true;
            return false;
        };
        EXPECT_TRUE(has("start") && has("petlia_part_1") &&
                    (has("tramplin_0") || has("tramplin_1")))
            << "track " << n << " lacks a start, a loop or a ramp";
        // Stops at the first tree with a bird, so tracks are counted and not trees; between 3 and
        // 9 of the ten must have one.
        for (const auto& tree : t->trees)
            if (!tree.birds.empty()) {
                ++with_birds;
                break;
            }
        texts.insert(text.str());
    }
    EXPECT_EQ(texts.size(), 10u);
    EXPECT_GT(with_birds, 2);
    EXPECT_LT(with_birds, 10);
}

}  // namespace
}  // namespace lt::test
