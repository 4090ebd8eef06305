// Paths: lengths, positions along straight and smooth curves, sampling, and an entity following.

#include <gtest/gtest.h>

#include <limits>

#include "platform/paths/path.h"
#include "tests/harness/harness.h"

namespace {

TEST(Path, StraightPathsMeasureAndInterpolate) {
    lt::Path p({{0, 0, 100}, {100, 0, 100}, {100, 50, 50}}, false, false);
    EXPECT_DOUBLE_EQ(p.length(), 150);
    const lt::PathPoint mid = p.point_at(0.5);
    EXPECT_NEAR(mid.x, 75, 1e-9);
    EXPECT_NEAR(mid.y, 0, 1e-9);
    const lt::PathPoint end = p.point_at(1);
    EXPECT_NEAR(end.y, 50, 1e-9);
    EXPECT_NEAR(end.speed, 50, 1e-9);
    lt::Path closed({{0, 0}, {10, 0}, {10, 10}}, false, true);
    EXPECT_NEAR(closed.length(), 20 + std::sqrt(200.0), 1e-9);
}

TEST(Path, ASmoothOpenPathRunsFromFirstToLastThroughInnerMidpoints) {
    lt::Path p({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true, false);
    const lt::PathPoint start = p.point_at(0), end = p.point_at(1);
    EXPECT_NEAR(start.x, 0, 1e-9);
    EXPECT_NEAR(end.y, 100, 1e-9);
    EXPECT_NEAR(end.x, 0, 1e-9);
    // The midpoint of the inner segment (100,0)-(100,100) lies on the curve.
    bool passes = false;
    for (int i = 0; i <= 1000; ++i) {
        const lt::PathPoint q = p.point_at(i / 1000.0);
        passes |= std::abs(q.x - 100) < 0.5 && std::abs(q.y - 50) < 0.5;
    }
    EXPECT_TRUE(passes);
    EXPECT_LT(p.length(), 300) << "the corners are cut";
    // The first inner point is the control point of the first piece, which runs from the first
    // point to that midpoint: half way along it lies at (75, 12.5).
    bool controlled = false;
    for (const lt::PathPoint& q : lt::sample_path(p, 0.25))
        controlled |= std::abs(q.x - 75) < 0.3 && std::abs(q.y - 12.5) < 0.3;
    EXPECT_TRUE(controlled);
    lt::Path two({{0, 0}, {30, 40}}, true, false);
    EXPECT_DOUBLE_EQ(two.length(), 50) << "a two-point smooth path is a line";
}

TEST(Path, SamplesAreTakenEveryStepWhileBelowTheLength) {
    lt::Path p({{0, 0}, {35, 0}}, false, false);
    const auto s = lt::sample_path(p, 10);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_NEAR(s[3].x, 30, 1e-9);
    EXPECT_TRUE(lt::sample_path(lt::Path{}, 10).empty());
    EXPECT_TRUE(lt::sample_path(p, 0).empty());
    // 0.1 is not exact in binary: a running sum would drift past the end and add a sample.
    EXPECT_EQ(lt::sample_path(lt::Path({{0, 0}, {1, 0}}, false, false), 0.1).size(), 10u);
    lt::Path far({{0, 0}, {1e300, 0}}, false, false);
    EXPECT_EQ(lt::sample_path(far, 1).size(), lt::max_path_samples) << "bounded, not endless";
    lt::Path endless({{0, 0}, {std::numeric_limits<double>::infinity(), 0}}, false, false);
    EXPECT_TRUE(lt::sample_path(endless, 10).empty());
}

class walker : public lt::Entity {
    LT_ENTITY(walker, lt::Entity)
    int ended_at = -1;
    void on_path_end() override { ended_at = static_cast<int>(world().frame()); }
};

TEST(Path, AnEntityFollowsAtItsSpeedScaledByThePointFactorsAndIsToldAtTheEnd) {
    lt::test::HarnessOptions o;
    o.register_types = [](lt::Engine& e) { e.rooms().add({.name = "r"}); };
    o.first_room = "r";
    lt::test::Harness h(o);
    auto* w = h.world().create<walker>(0, 0);
    auto path = std::make_shared<lt::Path>(
        std::vector<lt::PathPoint>{{0, 0, 20}, {100, 0, 20}}, false, false);
    w->path_start(path, 10, true);  // 10 x 20 % = 2 units a frame
    h.run_frames(10);
    EXPECT_NEAR(w->x, 20, 1e-6);
    EXPECT_NEAR(w->path_position, 0.2, 1e-9);
    h.run_frames(40);
    EXPECT_EQ(w->ended_at, 50);
    EXPECT_FALSE(w->on_path());
    EXPECT_NEAR(w->x, 100, 1e-9);
    // Relative: the path is moved so that it starts where the entity stands.
    w->x = 500;
    w->path_start(path, 100, false);
    h.run_frames(1);
    EXPECT_NEAR(w->x, 520, 1e-6);
    // A path without points leaves the entity where it stands and ends at once.
    w->x = 300;
    w->y = 40;
    w->ended_at = -1;
    w->path_start(lt::make_path(true), 10);
    h.run_frames(1);
    EXPECT_DOUBLE_EQ(w->x, 300);
    EXPECT_DOUBLE_EQ(w->y, 40);
    EXPECT_EQ(w->ended_at, static_cast<int>(h.frame()));
}

}  // namespace
