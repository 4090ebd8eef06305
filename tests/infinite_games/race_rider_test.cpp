// The rider on roads of the tests' own: its height and tilt, the throttle and the coasting, the
// slopes, the speed pad's boost, the road objects it rides through, the jump, the letters taken
// before their slots and the coast past the finish.

#include <gtest/gtest.h>

#include <cmath>

#include "infinite_games/race/race_obstacle.h"
#include "platform/skeleton/skeleton.h"
#include "tests/infinite_games/race_fixtures.h"

namespace lt::test {
namespace {

// Puts one rider on roads built by the tests while the controller of a really entered race keeps
// running beside it. A test makes its road with sloped and its objects with object, then hands
// both to ride, which fills the rider's fields and fires its user events 0 and 2. The objects come
// first because the rider's queues carry their ids. From there frames_held and frames_free advance
// the world with the throttle down or up, and the expected speeds and positions follow from the
// exact number of frames run.
constexpr double piece = 200;  // the road picture's width

// Counts the user event 15 it gets, as a letter would be taken.
class taken_marker : public Entity {
    LT_ENTITY(taken_marker, Entity)
    std::vector<std::uint64_t> frames;
    // Keeps the frame number rather than a bare count, so a test can check both that the letter
    // was taken once and how many frames lie between two letters.
    void on_user_event(int n) override {
        if (n == 15) frames.push_back(engine().world().frame());
    }
};

// A road of `pieces` pieces at a steady slope (degrees, uphill to the right positive).
std::vector<std::vector<double>> sloped(int pieces, double degrees, double base = 400) {
    // A piece has three heights, 100 apart, so this is the climb over half a piece: 10 degrees
    // give about 17.6. Heights grow downward on the screen, which is why going uphill subtracts
    // it.
    const double rise = std::tan(degrees * M_PI / 180) * piece / 2;
    std::vector<std::vector<double>> road;
    // The last height of one piece equals the first of the next, so the pieces join without a
    // step. At 10 degrees from 400, piece 0 is about 400, 382.4, 364.7 and piece 1 starts at
    // 364.7.
    for (int r = 0; r < pieces; ++r)
        road.push_back({base - rise * 2 * r, base - rise * (2 * r + 1), base - rise * (2 * r + 2)});
    return road;
}

class RaceRider : public testing::Test {
protected:
    // The track's own rider and road objects make way for the test's.
    void SetUp() override {
        // The real race is entered because the tests need its controller, which takes the finish
        // and holds the track number used in the half path report.
        enter_race(h);
        for (race_character* r : h.all<race_character>()) r->destroy();
        for (race_obstacle* o : h.all<race_obstacle>()) o->destroy();
        h.run_frames(1);
    }

    // A rider at `x` on the test's road, with the given objects and letters ahead of it.
    race_character* ride(std::vector<std::vector<double>> road, double x,
                         std::deque<RaceQueueEntry> obstacles = {},
                         std::deque<RaceQueueEntry> letters = {}) {
        // A test may call this more than once, as the slope test does in its loop; on the first
        // call there is no rider yet and nothing is destroyed.
        if (race_character* old = me()) old->destroy();
        auto* r = h.world().create<race_character>(x, 0, 4);
        r->road_start_x = 0;
        r->road_spr_width = piece;
        // The size has to be read before the road is moved away below. With the road starting at
        // 0, 20 pieces end at 4000.
        r->road_count = static_cast<int>(road.size());
        r->max_parts = 2;
        r->road_pos = std::move(road);
        r->obstacle_priority = std::move(obstacles);
        r->number_priority = std::move(letters);
        // Both events run after all the fields are filled, and they already place the rider: the
        // flat road test reads its height and tilt without running a frame.
        h.world().perform_user(r->id(), 0);
        h.world().perform_user(r->id(), 2);
        id = r->id();
        return r;
    }
    // Looks the rider up by id each time, so a rider that is gone gives null instead of a stale
    // pointer.
    race_character* me() { return h.world().get<race_character>(id); }
    race_obstacle* object(const std::string& type, double x) {
        auto* o = h.world().create<race_obstacle>(x, 440, 6);
        o->obstacle_type = type;
        // The type decides between a still picture and a skeleton, and both fields must be set
        // before user event 0 builds the object.
        o->picture_kind = is_race_picture_obstacle(type) ? "png" : "json";
        h.world().perform_user(o->id(), 0);
        return o;
    }
    // Sets the rider's flag directly, without a touch. The flag stays set afterwards, so later
    // plain run_frames calls still count as holding.
    void frames_held(int n) {
        me()->mouse_pressed = true;
        h.run_frames(n);
    }
    void frames_free(int n) {
        me()->mouse_pressed = false;
        h.run_frames(n);
    }

    Harness h;
    EntityId id;
};

TEST_F(RaceRider, OnAFlatRoadItStandsFortyBelowTheLineUntilted) {
    race_character* r = ride(sloped(20, 0, 375), 600);
    // The line lies at 375 and heights grow downward, so forty below it is 415. Positions off
    // either end of the road take the height of that end.
    EXPECT_DOUBLE_EQ(r->y, 415);
    EXPECT_DOUBLE_EQ(r->image_angle, 0);
    EXPECT_DOUBLE_EQ(r->get_y_for_pos(-500), 375);
    EXPECT_DOUBLE_EQ(r->get_y_for_pos(99999), 375);
}

TEST_F(RaceRider, TheThrottleReachesTopSpeedInTwelveFramesAndCoastsToAStopInSixty) {
    ride(sloped(40, 0), 300);
    frames_held(12);
    // Holding adds 0.1 a frame, and at 1.2 the rider covers 12 units a frame. Let go, it loses
    // 0.02 a frame: 59 frames leave about 0.02 and the 60th must land on exactly 0, with no
    // rounding rest.
    EXPECT_NEAR(me()->speed_multiplyer, 1.2, 1e-9);
    const double x = me()->x;
    h.run_frames(1);
    EXPECT_NEAR(me()->x - x, 12, 1e-9);
    frames_free(59);
    EXPECT_GT(me()->speed_multiplyer, 0);
    h.run_frames(1);
    EXPECT_EQ(me()->speed_multiplyer, 0);
}

TEST_F(RaceRider, UphillItClimbsSlowerAndLetGoItRollsBack) {
    ride(sloped(40, 10), 300);
    EXPECT_NEAR(me()->image_angle, 10, 1e-6);
    frames_held(1);
    // The slope takes its degrees divided by 360 from each frame's gain: 0.1 - 0.0278 is about
    // 0.072. Thirty more frames at that rate would pass 2, so the range below also checks the cap
    // on speed.
    EXPECT_NEAR(me()->speed_multiplyer, 0.1 - 10.0 / 360, 1e-6);
    frames_held(30);
    EXPECT_GE(me()->speed_multiplyer, 1.2);
    EXPECT_LE(me()->speed_multiplyer, 1.3);
    frames_free(300);
    EXPECT_LT(me()->speed_multiplyer, 0) << "it rolls back down";
}

TEST_F(RaceRider, DownASteepSlopeItSpeedsUpAndDownAGentleOneItSlowsDown) {
    // The slope's push works against the 0.02 a frame lost in coasting. Ten degrees give about
    // 0.028, a net gain, and five only about 0.014, a net loss; the two balance near 7 degrees.
    for (auto [degrees, faster] : {std::pair{-10.0, true}, {-5.0, false}}) {
        ride(sloped(60, degrees), 300);
        me()->speed_multiplyer = 0.6;
        frames_free(60);
        if (faster)
            EXPECT_GT(me()->speed_multiplyer, 0.9) << degrees;
        else
            EXPECT_LT(me()->speed_multiplyer, 0.6) << degrees;
    }
}

TEST_F(RaceRider, TheRoadObjectsNeverChangeItsSpeedAndReactInTurn) {
    race_obstacle* cone = object("conus", 800);
    race_obstacle* box = object("yashik", 1100);
    race_obstacle* puddle = object("luja", 1400);
    // The box disappears once hit, so it is looked up by id at the end; its pointer would be stale
    // by then.
    const EntityId box_id = box->id();
    ride(sloped(20, 0), 300,
         {{800, "conus", cone->id()}, {1100, "yashik", box->id()}, {1400, "luja", puddle->id()}});
    frames_held(20);
    bool hit_cone = false;
    // At 12 units a frame this covers 1440 units, past all three objects. The cone is polled each
    // frame because its action gives way to idle_2.
    for (int i = 0; i < 120; ++i) {
        frames_held(1);
        EXPECT_NEAR(me()->speed_multiplyer, 1.2, 1e-9);
        if (cone->skeleton() && cone->skeleton()->animation() == "action") hit_cone = true;
    }
    EXPECT_TRUE(hit_cone);
    h.run_frames(120);
    EXPECT_EQ(cone->skeleton()->animation(), "idle_2") << "a cone stays, knocked over";
    EXPECT_EQ(h.world().get(box_id), nullptr) << "a box is gone";
    EXPECT_EQ(puddle->skeleton()->animation(), "idle");
}

TEST_F(RaceRider, ASpeedPadBoostsForTwoSecondsWhateverTheHold) {
    const EntityId pad = object("speed", 600)->id();
    ride(sloped(80, 0), 300, {{600, "speed", pad}});
    frames_held(5);
    h.run_until([&] { return me()->bonus_acceleration; }, 120, "the boost");
    frames_free(1);
    EXPECT_EQ(me()->speed_multiplyer, 1.6);
    frames_free(seconds(2) - 6);
    EXPECT_EQ(me()->speed_multiplyer, 1.6) << "a boost holds whatever the hold";
    frames_held(30);
    EXPECT_FALSE(me()->bonus_acceleration);
    EXPECT_EQ(me()->speed_multiplyer, 1.6) << "held, it keeps the boost's speed";
    // The extra speed is not cut back to the usual 1.2 on release: it drains at the coasting rate,
    // from 1.6 to 1.58.
    frames_free(1);
    EXPECT_NEAR(me()->speed_multiplyer, 1.58, 1e-9);
    EXPECT_EQ(h.world().get(pad), nullptr) << "the pad has faded out";
}

TEST_F(RaceRider, ARampThrowsItOverTheNextObjectAndItCannotRollBackBehindTheLanding) {
    race_obstacle* ramp = object("tramplin_0", 900);
    race_obstacle* cone = object("conus", 1250);
    ride(sloped(60, 0), 500, {{900, "tramplin_0", ramp->id()}, {1250, "conus", cone->id()}});
    frames_held(5);
    ASSERT_TRUE(h.run_until([&] { return me()->state == RiderState::jump; }, 200, "the jump"));
    ASSERT_TRUE(
        h.run_until([&] { return me()->state == RiderState::free_riding; }, 200, "the landing"));
    EXPECT_EQ(cone->skeleton()->animation(), "idle") << "the cone under the flight stays up";
    const double landed = me()->x;
    EXPECT_GT(landed, 1250);
    frames_free(400);
    // A flat road never turns the rider round by itself, so the backward speed is set by hand.
    me()->speed_multiplyer = -1;
    frames_free(60);
    EXPECT_GE(me()->x, landed - 1) << "it never rolls back behind the landing";
}

TEST_F(RaceRider, LettersAreTakenFiftyBeforeTheirSlotsInTurn) {
    auto* a = h.world().create<taken_marker>(0, 0);
    auto* b = h.world().create<taken_marker>(0, 0);
    // The slots lie 5 apart and a frame at full speed covers 12, so both can come within reach at
    // once. The expected gap of one frame shows that a single letter is taken per frame.
    ride(sloped(30, 0), 300, {}, {{700, "number_0", a->id()}, {705, "number_1", b->id()}});
    const auto start = h.frame();
    frames_held(100);
    ASSERT_EQ(a->frames.size(), 1u);
    ASSERT_EQ(b->frames.size(), 1u);
    EXPECT_EQ(b->frames[0], a->frames[0] + 1) << "the second a frame after the first";
    EXPECT_GT(a->frames[0], start);
}

TEST_F(RaceRider, PastTheFinishItCoastsToRestTwoHundredOnAndTellsTheController) {
    race_obstacle* finish = object("finish", 1200);
    ride(sloped(40, 0), 500, {{1200, "finish", finish->id()}});
    EXPECT_EQ(finish->skeleton(), nullptr) << "the finish arch is a still picture";
    // The hold outlasts these two frames, since the flag stays set while the test waits for the
    // rider to stop at 1200 + 200.
    frames_held(2);
    ASSERT_TRUE(h.run_until([&] { return !me()->move; }, 600, "the rider at rest"));
    EXPECT_NEAR(me()->x, 1400, 2);
    EXPECT_TRUE(race_controller()->finished);
    EXPECT_TRUE(h.error_lines().empty());
}

TEST_F(RaceRider, AFinishUnderTheFlightOfAJumpStillEndsTheTrack) {
    const EntityId ramp = object("tramplin_0", 900)->id();
    // The finish stands where the ramp test has its cone, on the same road with the same ramp, so
    // the rider flies over it.
    const EntityId finish = object("finish", 1250)->id();
    ride(sloped(60, 0), 500, {{900, "tramplin_0", ramp}, {1250, "finish", finish}});
    frames_held(5);
    ASSERT_TRUE(h.run_until([&] { return !me()->move; }, 900, "the rider at rest"));
    EXPECT_TRUE(race_controller()->finished);
}

TEST_F(RaceRider, TheHalfPathIsReportedOnceEvenWhenItRollsBackOverTheMiddle) {
    ride(sloped(10, 0), 900);  // the middle at 1000
    frames_held(30);
    // About 30 held frames bring the rider from 900 to near 1190. Thrown back at 1.2 and slowing,
    // it drops below 1000 within 30 frames, and the last hold crosses the middle a third time.
    me()->speed_multiplyer = -1.2;
    frames_free(30);
    frames_held(60);
    const auto events = scooter_events(h.engine());
    EXPECT_EQ(count_of(events,
                       "2_track_" + std::to_string(race_controller()->track_number) + " half_path"),
              1);
}

}  // namespace
}  // namespace lt::test
