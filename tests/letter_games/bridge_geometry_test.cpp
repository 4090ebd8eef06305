// The bridge scene's geometry: the bridge's height and arc by word length, a bridge too short to
// sample still has its arc, and a slot takes its height from its own bridge where two arcs
// overlap.

#include <gtest/gtest.h>

#include <cmath>

#include "letter_games/bridge/bridge_geometry.h"

namespace lt::test {
namespace {

struct LengthCase {
    int letters;
    double bridge_y, ends_y, control_y;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.letters << " letters";
}

class BridgeByLength : public testing::TestWithParam<LengthCase> {};

TEST_P(BridgeByLength, HeightArcEndsAndControlPoint) {
    const LengthCase& c = GetParam();
    EXPECT_EQ(bridge_y(c.letters), c.bridge_y);
    const BridgeArc arc = bridge_arc(1000, 800, c.letters);
    EXPECT_EQ(arc.start.y, c.ends_y);
    EXPECT_EQ(arc.end.y, c.ends_y);
    EXPECT_EQ(arc.control.y, c.control_y);
    EXPECT_EQ(arc.start.x, 620);
    EXPECT_EQ(arc.end.x, 1380);
    EXPECT_EQ(arc.control.x, 1000);
}

INSTANTIATE_TEST_SUITE_P(Lengths, BridgeByLength,
                         testing::Values(LengthCase{3, 450, 500, 415}, LengthCase{4, 440, 490, 405},
                                         LengthCase{5, 440, 500, 410}, LengthCase{6, 430, 490, 390},
                                         LengthCase{7, 430, 490, 375},
                                         LengthCase{8, 430, 480, 355}),
                         [](const auto& info) { return std::to_string(info.param.letters); });

TEST(BridgeArc, SampledEveryTenUnitsAndAtLeastOnceForAShortBridge) {
    const auto long_arc = sample_arc(bridge_arc(500, 740, 3));  // a chord of 700
    ASSERT_EQ(long_arc.size(), 71u);
    EXPECT_DOUBLE_EQ(long_arc.front().x, 150);
    EXPECT_DOUBLE_EQ(long_arc.back().x, 850);
    EXPECT_DOUBLE_EQ(long_arc[35].y, 0.5 * 500 + 0.5 * 415);
    for (double width : {49.0, 45.0, 40.0}) {
        const auto short_arc = sample_arc(bridge_arc(500, width, 3));
        ASSERT_EQ(short_arc.size(), 2u) << width;
        for (const ArcPoint& p : short_arc) {
            EXPECT_TRUE(std::isfinite(p.x)) << width;
            EXPECT_TRUE(std::isfinite(p.y)) << width;
        }
    }
    // Its slots still stand on the arc's ends.
    double next = 0;
    const BridgeSpan narrow = place_bridge(50, 460, 3, 30, next);
    ASSERT_EQ(narrow.slots.size(), 3u);
    for (const ArcPoint& s : narrow.slots) EXPECT_EQ(s.y, 520);
}

TEST(BridgeArc, ASlotTakesItsHeightFromItsOwnBridge) {
    // Narrow islands under wide bridges: the second bridge's arc begins left of where the first
    // one ends.
    const BridgeScene scene = plan_bridges(100, {3, 8}, {900, 900});
    const BridgeSpan &a = scene.bridges[0], &b = scene.bridges[1];
    ASSERT_LT(b.arc.front().x, a.arc.back().x);
    std::vector<ArcPoint> both = a.arc;
    both.insert(both.end(), b.arc.begin(), b.arc.end());
    int differ = 0;
    for (const ArcPoint& s : b.slots) {
        EXPECT_EQ(s.y, slot_y_on_arc(b.arc, s.x, b.y)) << s.x;
        if (slot_y_on_arc(both, s.x, b.y) != s.y) ++differ;
    }
    // The overlap matters: searched in both arcs, some slot would take the first bridge's height.
    EXPECT_GT(differ, 0);
    // Every slot of the second bridge lies on the second arc's curve, 20 below it.
    for (const ArcPoint& s : b.slots) EXPECT_LT(std::abs(s.y - b.y), 100);
}

TEST(BridgeScene, FourIslandsEachBridgeOverlappingBothBy210) {
    const BridgeScene scene = plan_bridges(460, {3, 5, 8}, {763, 965, 1268});
    ASSERT_EQ(scene.islands.size(), 4u);
    ASSERT_EQ(scene.bridges.size(), 3u);
    EXPECT_EQ(scene.islands[0].x, 50);
    for (std::size_t b = 0; b < 3; ++b) {
        const BridgeSpan& s = scene.bridges[b];
        EXPECT_DOUBLE_EQ(s.x - s.width / 2, scene.islands[b].x + 230 - 210);
        EXPECT_DOUBLE_EQ(scene.islands[b + 1].x - 230, s.x + s.width / 2 - 210);
        ASSERT_EQ(s.slots.size(), static_cast<std::size_t>(s.letters));
        EXPECT_DOUBLE_EQ(s.slots.front().x, s.x - 101 * s.letters / 2.0 + 50.5);
        EXPECT_DOUBLE_EQ(s.slots.back().x - s.slots.front().x, 101 * (s.letters - 1));
        EXPECT_EQ(scene.islands[b].y, 540);
    }
}

}  // namespace
}  // namespace lt::test
