// The platformer's runner on a cleared stretch of the room: the numbers of a jump and a landing,
// the refused tap honoured on landing within 300 ms on the test clock, catching and leaving
// platforms and walking off one, and the cabin run that ends exactly at the toilet's door.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "letter_games/platformer/platformer_item.h"
#include "letter_games/props/platformer_letter.h"
#include "letter_games/props/toilet.h"
#include "platform/skeleton/skeleton.h"
#include "tests/letter_games/platformer_fixtures.h"

namespace lt::test {
namespace {

using State = platformer_character::State;

// The room with nothing laid out: the runner runs on the bare ground.
struct BareRun {
    Harness h;
    platformer_character* r = nullptr;

    explicit BareRun(HarnessOptions options = {}) : h(std::move(options)) {
        enter_platformer(h, "a", false);
        clear();
        r = platformer_runner();
    }
    void clear() {
        for (auto* p : h.all<platformer_platform>()) p->destroy();
        for (auto* l : h.all<platformer_letter>()) l->destroy();
        for (auto* i : h.all<platformer_item>()) i->destroy();
        h.run_frames(1);
    }
    platformer_platform* platform(double x, int floor, double scale = 1) {
        auto* p = h.world().create<platformer_platform>(x, platformer_ctl()->platform_y[floor], 3);
        p->image_xscale = p->image_yscale = scale;
        p->my_floor = floor;
        return p;
    }
    // Runs frame by frame until the runner is in `s`.
    bool until(State s, int max_frames = 200) {
        return h.run_until([&] { return r->state == s; }, max_frames, "the runner's state");
    }
};

TEST(PlatformerRunner, AJumpRisesTwelveStepsTo186AndLandsBackOnItsLine) {
    BareRun run;
    platformer_character* r = run.r;
    ASSERT_TRUE(run.until(State::run));
    const double line = r->ground_line;
    ASSERT_DOUBLE_EQ(r->y, line);
    press_screen(run.h);
    run.h.run_frames(1);
    ASSERT_EQ(r->state, State::jump) << "a tap on the ground is a jump";
    EXPECT_FALSE(r->can_jump);
    run.h.touch_up(0);

    // Each step's moves until the landing is seen.
    std::vector<double> dy, dx;
    while (r->state != State::grounding) {
        const double x = r->x, y = r->y;
        run.h.run_frames(1);
        dx.push_back(r->x - x);
        if (r->y != y) dy.push_back(r->y - y);
        ASSERT_LT(dx.size(), 200u);
    }
    ASSERT_TRUE(run.until(State::run, 60));
    ASSERT_GE(dy.size(), 12u);
    const std::vector<double> rise(dy.begin(), dy.begin() + 12);
    double after_rise = 0;
    for (double d : rise) after_rise -= d;
    struct Row {
        const char* what;
        double got, want;
    };
    for (const Row& row : {
             Row{"above the take-off line after rising", after_rise, 186},
             Row{"fastest fall", *std::max_element(dy.begin(), dy.end()), 15},
             Row{"units a step, least", *std::min_element(dx.begin(), dx.end()), 10},
             Row{"units a step, most", *std::max_element(dx.begin(), dx.end()), 10},
             Row{"back on its line", r->y - line, 0},
         })
        EXPECT_DOUBLE_EQ(row.got, row.want) << row.what;
    EXPECT_EQ(rise, (std::vector<double>{-32, -29, -26, -23, -20, -17, -14, -11, -8, -5, -2, 1}))
        << "twelve rising steps";
    EXPECT_TRUE(r->can_jump);
    // One floor is 130 above the one below: one jump climbs one floor, not two.
    const auto& floors = platformer_ctl()->platform_y;
    EXPECT_GT(after_rise, line - floors[0]);
    EXPECT_LT(after_rise + 1, line - floors[1]);
}

TEST(PlatformerRunner, ATapAnywhereOnTheScreenJumpsOnEveryScreenShape) {
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1680, 720}}) {
        HarnessOptions o;
        o.width = w;
        o.height = h;
        BareRun run(o);
        platformer_character* r = run.r;
        const camera_control* cam = run.h.find<camera_control>();
        ASSERT_NE(cam, nullptr);
        // Near each edge of the view the camera shows.
        for (auto [fx, fy] : {std::pair{0.02, 0.5}, std::pair{0.98, 0.5}, std::pair{0.3, 0.03},
                              std::pair{0.7, 0.97}}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " +
                         std::to_string(fx) + ", " + std::to_string(fy));
            ASSERT_TRUE(run.until(State::run));
            ASSERT_TRUE(r->can_jump);
            run.h.tap(cam->x + (fx - 0.5) * cam->current_width,
                      cam->y + (fy - 0.5) * cam->current_height);
            EXPECT_NE(r->state, State::run) << "it jumps";
            ASSERT_TRUE(run.until(State::run, 120));
        }
    }
}

TEST(PlatformerRunner, ATapRefusedInTheAirIsHonouredOnLandingWithin300Ms) {
    struct Case {
        const char* what;
        double age_ms;  // of the refused tap when the landing begins
        bool jumps_again;
    };
    for (const Case& c : {Case{"299 ms", 299, true}, Case{"301 ms", 301, false}}) {
        SCOPED_TRACE(c.what);
        BareRun run;
        platformer_character* r = run.r;
        ASSERT_TRUE(run.until(State::run));
        tap_screen(run.h);
        ASSERT_TRUE(run.until(State::fly_down));
        tap_screen(run.h);
        ASSERT_TRUE(r->refused_tap.has_value()) << "a tap in the air is refused and kept";
        EXPECT_NE(r->state, State::jump);
        const double tapped = *r->refused_tap;
        // The landing is seen in a falling step; the landing step that follows checks the tap.
        ASSERT_TRUE(run.until(State::grounding));
        Clock& clock = run.h.engine().clock();
        clock.advance_frame(c.age_ms - (clock.millis() - tapped) - 1000.0 / 60);
        run.h.run_frames(1);
        EXPECT_NEAR(clock.millis() - tapped, c.age_ms, 1e-6);
        EXPECT_FALSE(r->refused_tap.has_value()) << "forgotten either way";
        if (c.jumps_again) {
            EXPECT_EQ(r->state, State::jump);
            EXPECT_DOUBLE_EQ(r->y, r->ground_line) << "from the landing line";
        } else {
            EXPECT_EQ(r->state, State::grounding);
            ASSERT_TRUE(run.until(State::run, 60));
        }
    }
}

TEST(PlatformerRunner, AFallingRunnerCatchesOnlyAPlatformUnderItsFeetAndLetsGoPastItsEdge) {
    BareRun run;
    platformer_character* r = run.r;
    // The runner falls fast onto a platform of floor 0: its feet `below` units under the line
    // when the first falling step has moved it 15 down, the platform's left edge `left` or its
    // right edge `right` from its x after that step. The next step takes the feet too far below
    // the line to catch it, so the first step decides.
    struct Case {
        const char* what;
        double below, left, right;
        bool lands_on_it;
    };
    for (const Case& c : {
             Case{"under it", -20, -100, 100, true},
             Case{"feet 5 below its line", 5, -100, 100, true},
             Case{"feet 6 below its line", 6, -100, 100, false},
             Case{"its left edge 49 ahead", -3, 49, 200, true},
             Case{"its left edge 50 ahead", -3, 50, 200, false},
             Case{"its right edge 25 ahead", -3, -200, 25, false},
             // Caught, then let go as x + 50 passes its right edge before the landing.
             Case{"its right edge 40 ahead, high above", -60, -200, 40, false},
             Case{"its right edge 40 ahead, landing at once", -3, -200, 40, true},
         }) {
        SCOPED_TRACE(c.what);
        for (auto* old : run.h.all<platformer_platform>()) old->destroy();
        ASSERT_TRUE(run.h.run_until([&] { return r->state == State::run && r->y == r->ground_line; },
                                    200, "the runner on the ground"));
        platformer_platform* p = run.platform(0, 0);
        const BoundingBox b = p->bbox();
        const double width = b.right - b.left;
        // After its next step the runner stands at x + 10 with its feet at y + 15.
        const double x_after = r->x + 10;
        if (c.left > -100)
            p->x = x_after + c.left + width / 2;
        else
            p->x = x_after + c.right - width / 2;
        r->state = State::fly_down;
        r->can_jump = false;
        r->y_speed = 12;
        r->y = p->y + c.below - 15;
        ASSERT_TRUE(run.until(State::run, 120));
        EXPECT_DOUBLE_EQ(r->y, c.lands_on_it ? p->y : r->ground_line);
    }
}

TEST(PlatformerRunner, WalkingOffAPlatformFallsWithJumpingOffUntilItLands) {
    BareRun run;
    platformer_character* r = run.r;
    ASSERT_TRUE(run.until(State::run));
    platformer_platform* p = run.platform(r->x + 200, 0);
    // Onto the platform: a jump from the ground lands on floor 0.
    tap_screen(run.h);
    ASSERT_TRUE(run.until(State::grounding));
    EXPECT_EQ(r->current_platform, p->id());
    ASSERT_TRUE(run.until(State::run, 60));
    EXPECT_DOUBLE_EQ(r->y, p->y);
    ASSERT_TRUE(run.until(State::fly_down, 60));
    EXPECT_GT(r->x, p->bbox().right) << "off its right edge";
    EXPECT_FALSE(r->can_jump);
    EXPECT_FALSE(r->current_platform.valid());
    while (r->state == State::fly_down) {
        EXPECT_FALSE(r->can_jump);
        run.h.run_frames(1);
    }
    ASSERT_TRUE(run.until(State::run, 60));
    EXPECT_DOUBLE_EQ(r->y, r->ground_line);
    EXPECT_TRUE(r->can_jump);
}

TEST(PlatformerRunner, TheCabinRunEndsExactlyAtTheToiletsDoorWhateverTheApproach) {
    // The toilet is built `ahead` units in front of the runner; its x then holds the door's
    // offset (-1 x 0.75) from the build point, once.
    for (double ahead : {400.0, 433.0, 517.5, 901.0}) {
        SCOPED_TRACE(ahead);
        BareRun run;
        platformer_character* r = run.r;
        ASSERT_TRUE(run.until(State::run));
        auto* t = run.h.world().create<toilet>(r->x + ahead, r->ground_line - 30, 1);
        const double build_x = t->x;
        t->scale = 0.75;
        run.h.world().perform(t, Event::user(0));
        ASSERT_DOUBLE_EQ(t->x, build_x - 0.75);
        r->wc_run = true;
        r->can_jump = false;
        ASSERT_TRUE(run.until(State::wc_idle, 120));
        EXPECT_DOUBLE_EQ(r->x, t->x);
        const double x = r->x;
        ASSERT_TRUE(run.h.run_until(
            [&] { return t->door_animation() == toilet::anim_closing; }, 120, "the door"));
        ASSERT_NE(r->skeleton(), nullptr);
        EXPECT_DOUBLE_EQ(r->skeleton()->frame(), platformer_character::door_close_frame);
        EXPECT_DOUBLE_EQ(r->image_speed, 0) << "frozen inside";
        EXPECT_DOUBLE_EQ(r->x, x) << "it stays in the cabin";
    }
}

}  // namespace
}  // namespace lt::test
