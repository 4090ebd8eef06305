// The flying letter and the word plate: the slots a word gets, the steps of a letter's growth,
// flight and settle whatever its flight, two letters at once and the shake they share, a slot the
// plate lacks, and the removal of letters and glows all at once.

#include <gtest/gtest.h>

#include <cmath>

#include "letter_games/props/glow_letter.h"
#include "letter_games/props/letter_motion.h"
#include "letter_games/props/platformer_letter.h"
#include "letter_games/props/platformer_word_plate.h"
#include "shell/draw/safe_sprite.h"
#include "shell/rooms/sprite_cache.h"
#include "tests/letter_games/props_fixtures.h"

namespace lt::test {
namespace {

constexpr double plate_depth = -100;

platformer_word_plate* make_plate(Harness& h, const std::string& word) {
    auto* p = h.world().create<platformer_word_plate>(512, 60, plate_depth);
    p->word = word;
    p->image_yscale = 0.8;
    h.world().perform(p, Event::user(0));
    return p;
}

platformer_letter* make_letter(Harness& h, double x, double y, int pos, double scale = 1) {
    auto* l = h.world().create<platformer_letter>(x, y, -1);
    l->my_letter = "a";
    l->my_pos = pos;
    l->image_xscale = l->image_yscale = scale;
    h.world().perform(l, Event::user(0));
    return l;
}

struct LayoutCase {
    const char* word;
    std::vector<double> widths;  // each slot's width, spacing included
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << '"' << c.word << '"';
}

class PlateLayoutTable : public testing::TestWithParam<LayoutCase> {};

TEST_P(PlateLayoutTable, SlotsAreSixtyFourUnitsAndEightyFourForMAndW) {
    const LayoutCase& c = GetParam();
    const PlateLayout layout = lay_out_slots(c.word, platformer_slot_width);
    ASSERT_EQ(layout.centres.size(), c.widths.size());
    double left = 0;
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
        EXPECT_DOUBLE_EQ(layout.centres[i], left + c.widths[i] / 2) << "slot " << i;
        left += c.widths[i];
    }
    EXPECT_DOUBLE_EQ(layout.width, left);
}

INSTANTIATE_TEST_SUITE_P(
    Words, PlateLayoutTable,
    testing::Values(LayoutCase{"aaa", {64, 64, 64}}, LayoutCase{"mmm", {84, 84, 84}},
                    LayoutCase{"www", {84, 84, 84}}, LayoutCase{"mom", {84, 64, 84}},
                    LayoutCase{"wheel", {84, 64, 64, 64, 64}},
                    LayoutCase{"x-ray", {64, 64, 64, 64, 64}}, LayoutCase{"", {}}),
    [](const auto& info) {
        std::string n = info.param.word;
        for (char& ch : n)
            if (ch == '-') ch = '_';
        return n.empty() ? std::string("empty") : n;
    });

TEST(PlatePlacement, ThePlateIsStretchedToItsSlotsAndItsSlotsStandOnIt) {
    Harness h(props_options());
    enter_props_room(h);
    platformer_word_plate* p = make_plate(h, "mom");
    const Sprite* middle = h.engine().gfx().sprites().get(p->sprite());
    ASSERT_NE(middle, nullptr);
    EXPECT_DOUBLE_EQ(p->image_xscale * middle->width, 232);
    EXPECT_DOUBLE_EQ(*p->start_xscale_for_camera, p->image_xscale);
    EXPECT_DOUBLE_EQ(*p->start_yscale_for_camera, 0.8);
    ASSERT_EQ(p->letter_coords_array.size(), 3u);
    const double left = 512 - 232 / 2.0;
    EXPECT_DOUBLE_EQ(p->letter_coords_array[0][0], left + 42);
    EXPECT_DOUBLE_EQ(p->letter_coords_array[1][0], left + 84 + 32);
    EXPECT_DOUBLE_EQ(p->letter_coords_array[2][0], left + 148 + 42);
    ASSERT_EQ(p->empty_letters_array.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Entity* slot = h.world().get(p->empty_letters_array[i]);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->x, p->letter_coords_array[i][0]);
        EXPECT_EQ(slot->y, 60);
        EXPECT_EQ(slot->depth, plate_depth - 1);
        EXPECT_DOUBLE_EQ(slot->image_xscale, 0.9);
    }
    EXPECT_TRUE(h.error_lines().empty());
}

// The flights of the pure motion: the longer axis covers a tenth of the way times the weight, so
// every flight takes the same steps; a flight of no length arrives at once.
struct FlightCase {
    const char* name;
    ScreenPose from, to;
    int steps;
};

void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

class FlightTable : public testing::TestWithParam<FlightCase> {};

TEST_P(FlightTable, EveryFlightTakesNineteenSteps) {
    const FlightCase& c = GetParam();
    const LetterFlight flight(c.from, c.to);
    ScreenPose pose = c.from;
    int steps = 1;
    while (!flight.step(pose) && steps < 100) ++steps;
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(pose.x, c.to.x);
    EXPECT_EQ(pose.y, c.to.y);
    EXPECT_EQ(pose.angle, c.to.angle);
}

INSTANTIATE_TEST_SUITE_P(
    Flights, FlightTable,
    testing::Values(FlightCase{"short", {500, 80, 1, 0, 0}, {510, 60, 1, 0, 0}, 19},
                    FlightCase{"across", {100, 500, 1.5, 30, 0}, {700, 60, 1.5, 0, 0}, 19},
                    FlightCase{"far_up", {300, 2000, 1, -170, 0}, {320, 60, 0.9, 0, 0}, 19},
                    FlightCase{"nowhere", {300, 60, 1, 0, 0}, {300, 60, 1, 0, 0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The letter as the runner picks it: steps of each phase, the growth, the settled scale.
struct PickCase {
    const char* name;
    double x, y, scale;
    int slot;
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class LetterFlightTable : public testing::TestWithParam<PickCase> {};

TEST_P(LetterFlightTable, GrowsFifteenFliesNineteenSettlesSevenAtScaleNine) {
    const PickCase& c = GetParam();
    Harness h(props_options());
    enter_props_room(h);
    platformer_word_plate* p = make_plate(h, "aaa");
    platformer_letter* l = make_letter(h, c.x, c.y, c.slot, c.scale);
    const EntityId letter = l->id();
    ASSERT_TRUE(h.world().exists<glow_letter>());
    int reports = 0;
    l->pick_report = [&](const platformer_letter& picked) {
        ++reports;
        EXPECT_TRUE(picked.collected);
    };
    h.world().perform(l, Event::user(1));
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(l->check_pick_fail);
    EXPECT_EQ(l->depth, plate_depth - 3);
    h.run_frames(1);
    EXPECT_FALSE(h.world().exists<glow_letter>());

    auto letter_now = [&] { return h.world().get<platformer_letter>(letter); };
    int grow = 0, fly = 0, settle = 0;
    double grown = 0;
    // The first growth step ran in the frame above.
    grow = 1;
    while (letter_now()->growing() && grow < 100) {
        h.run_frames(1);
        ++grow;
    }
    grown = *letter_now()->start_xscale_for_camera / c.scale;
    while (letter_now()->flying() && fly < 100) {
        EXPECT_EQ(letter_now()->depth, plate_depth - 6);
        h.run_frames(1);
        ++fly;
    }
    while (letter_now()->settling() && settle < 100) {
        h.run_frames(1);
        ++settle;
    }
    EXPECT_EQ(grow, 15);
    EXPECT_EQ(fly, 19);
    EXPECT_EQ(settle, 7);
    EXPECT_NEAR(grown, 1 + 0.5 * 9.835 / 15, 1e-3);
    EXPECT_EQ(*letter_now()->start_xscale_for_camera, 0.9);
    EXPECT_EQ(*letter_now()->start_yscale_for_camera, 0.9);
    EXPECT_EQ(letter_now()->xstart, p->letter_coords_array[static_cast<std::size_t>(c.slot)][0]);
    EXPECT_EQ(letter_now()->ystart, 60);
    EXPECT_EQ(letter_now()->image_angle, 0);
    ASSERT_EQ(p->colored_letters_array.size(), 1u);
    EXPECT_EQ(p->colored_letters_array[0], letter);
    EXPECT_EQ(h.world().get(p->empty_letters_array[static_cast<std::size_t>(c.slot)]), nullptr);
    // The dust raises the letter by 2 when it ends.
    ASSERT_TRUE(
        h.run_until([&] { return letter_now()->depth == plate_depth - 4; }, 120, "the dust's end"));
    EXPECT_TRUE(h.error_lines().empty());
    EXPECT_FALSE(h.logged("sprite load error"));
}

INSTANTIATE_TEST_SUITE_P(Picks, LetterFlightTable,
                         testing::Values(PickCase{"on_the_ground", 300, 480, 1, 0},
                                         PickCase{"high_and_small", 900, 150, 0.5, 2},
                                         PickCase{"under_its_slot", 512, 130, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LetterFlight, TwoLettersFlyToTheirOwnSlotsAndTheSecondShakeIsIgnored) {
    Harness h(props_options());
    enter_props_room(h);
    platformer_word_plate* p = make_plate(h, "aaa");
    platformer_letter* first = make_letter(h, 200, 450, 0);
    platformer_letter* second = make_letter(h, 260, 300, 1);
    const EntityId a = first->id(), b = second->id();
    h.world().perform(first, Event::user(1));
    h.run_frames(2);
    h.world().perform(second, Event::user(1));
    // The second settles two frames after the first, while the plate still shakes.
    ASSERT_TRUE(h.run_until([&] { return p->colored_letters_array.size() == 1; }, 120, "first"));
    EXPECT_GT(p->shake_magnitude, 0.5);
    ASSERT_TRUE(h.run_until([&] { return p->colored_letters_array.size() == 2; }, 10, "second"));
    EXPECT_GT(p->shake_magnitude, 0.5);
    ASSERT_TRUE(h.run_until([&] { return p->shake_magnitude == 0; }, 20, "the shake's end"));
    h.run_frames(1);
    const auto* la = h.world().get<platformer_letter>(a);
    const auto* lb = h.world().get<platformer_letter>(b);
    EXPECT_EQ(la->xstart, p->letter_coords_array[0][0]);
    EXPECT_EQ(lb->xstart, p->letter_coords_array[1][0]);
    EXPECT_EQ(la->ystart, 60);
    EXPECT_EQ(lb->ystart, 60);
    const Entity* slot = h.world().get(p->empty_letters_array[2]);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->xstart, p->letter_coords_array[2][0]);
    EXPECT_EQ(slot->ystart, 60);
}

TEST(LetterFlight, ALetterWithoutASlotIsRemovedWithTheErrorLine) {
    Harness h(props_options());
    enter_props_room(h);
    platformer_word_plate* p = make_plate(h, "aaa");
    platformer_letter* l = make_letter(h, 300, 400, 3);
    const EntityId id = l->id();
    h.world().perform(l, Event::user(1));
    ASSERT_TRUE(h.run_until([&] { return h.world().get(id) == nullptr; }, 60, "the removal"));
    EXPECT_TRUE(h.logged("ERROR : letter : a cant find position!!!"));
    EXPECT_TRUE(p->colored_letters_array.empty());
    EXPECT_EQ(h.world().count<glow_letter>(), 0);
}

TEST(PropsRemoval, LettersGlowsAndThePlateGoTogetherOnceEach) {
    Harness h(props_options());
    enter_props_room(h);
    platformer_word_plate* p = make_plate(h, "aaa");
    const Entity* slot = h.world().get(p->empty_letters_array[0]);
    const SpriteId empty = slot->sprite();
    ASSERT_TRUE(sprite_exists(empty));
    for (int i = 0; i < 3; ++i) make_letter(h, 200 + 150 * i, 400, i);
    ASSERT_EQ(h.world().count<glow_letter>(), 3);
    h.run_frames(2);
    // As an endless round's end does: every type at once, the glows before their letters and
    // after them.
    for (auto* g : h.world().all<glow_letter>()) h.world().destroy(g);
    for (auto* l : h.world().all<platformer_letter>()) h.world().destroy(l);
    for (auto* g : h.world().all<glow_letter>()) h.world().destroy(g);
    for (auto* e : h.world().all("g_background")) h.world().destroy(e);
    h.world().destroy(p);
    h.run_frames(2);
    EXPECT_EQ(h.world().count<platformer_letter>(), 0);
    EXPECT_EQ(h.world().count<glow_letter>(), 0);
    EXPECT_EQ(h.world().count<platformer_word_plate>(), 0);
    // The plate's three slots shared one picture; it was deleted once, and its name loads anew.
    EXPECT_FALSE(sprite_exists(empty));
    EXPECT_TRUE(sprite_exists(
        load_sprite("spr_race_empty_letter_a", "games/platformer/letters_empty/a_empty.png")));
    EXPECT_TRUE(h.error_lines().empty());
}

}  // namespace
}  // namespace lt::test
