// The rider's motion in each state: free riding under the throttle, the loop, the ramps with the
// jump and the fall, and the coast past the finish.

#include <algorithm>
#include <cmath>

#include "infinite_games/race/race_character.h"
#include "infinite_games/race/race_control.h"
#include "infinite_games/race/race_obstacle.h"
#include "platform/skeleton/skeleton.h"
#include "shell/logging.h"
#include "shell/sound/snd.h"
#include "shell/view/camera_control.h"

namespace lt {

namespace {

// These types take the motion away from free riding.
bool leads_to_a_stunt(const std::string& type) {
    return type == "tramplin_0" || type == "tramplin_1" || type == "petlia_part_1" ||
           type == "finish";
}

}  // namespace

void race_character::free_ride() {
    double& m = speed_multiplyer;
    const double top = transport_speed_multiplyer;
    if (holding()) {
        if (m < top) m += speed_multiply_step;
        if (first_tap) {
            first_tap = false;
            on_user_event(7);
        }
        // Within 200 of such an obstacle the rider keeps the standing pose even under throttle.
        if ((showing("idle_stand") || showing("idle_ride")) && has_next_obstacle &&
            leads_to_a_stunt(next_obstacle.name) && obstacle_trigger - x <= 200)
            show("idle_stand");
    } else if (engine().input().key_held('i')) {
        if (m > -top) m -= speed_multiply_step;
    } else {
        if (!showing("idle_stand") && !showing("action_fast_ride")) show("idle_stand");
        // With the default values this is 0.02 a step, so on a flat road a speed of 1.2 runs out
        // in 60 steps.
        const double coast = speed_multiply_step * speed_deceleration;
        m = m > 0 ? std::max(0.0, m - coast) : std::min(0.0, m + coast);
    }
    // Set anew each step, so neither throttle nor reverse changes a boost. Each vehicle's boost is
    // above its top speed, which also keeps the slope below from acting on it.
    if (bonus_acceleration) m = bonus_acceleration_speed;
    // An 18 degree climb takes 0.05 a step, and a descent of the same angle adds it. The angle is
    // the one from the last placement.
    if (std::abs(m) < top) m -= image_angle / 360;

    const double step = move_speed * m;
    const double low = left_border + border_margin;
    // The upper limit is never below low, as std::clamp requires.
    x = std::clamp(x + step, low,
                   std::max(low, road_start_x + road_spr_width * road_count - border_margin));
    if (x <= low)
        set_riding_gain(0, 100);
    else
        set_riding_gain(std::min(std::abs(m), 1.0));

    if (!has_next_obstacle) return;
    // Passed in the air or in the loop: no effect, but for the finish, or the track never ends.
    if (obstacle_trigger < x - std::abs(step) && next_obstacle.name != "finish") {
        on_user_event(4);
    } else if (obstacle_trigger <= x + std::abs(step) / 2) {
        // With a step of 12 and a trigger at 1000, an x from 994 to 1012 gets here; beyond that
        // the entry is dropped above.
        reach_obstacle();
    }
}

void race_character::reach_obstacle() {
    const RaceQueueEntry reached = next_obstacle;
    const std::string& type = reached.name;
    Entity* obstacle = world().get(reached.entity);
    if (type == "start") {
        logging(log_debug, "start passed");
    } else if (type == "petlia_part_1") {
        // Starts each loop from the same place, however far the last step went.
        x = obstacle_trigger;
        on_user_event(3);
        on_user_event(8);
    } else if ((type == "tramplin_0" || type == "tramplin_1") && obstacle) {
        // The sizes are read once, here, for the whole ramp. If the obstacle is gone, the ramp has
        // no effect and the next entry is taken.
        tramplin_width = obstacle->sprite_width();
        tramplin_raise = 0.9 * obstacle->sprite_height();
        tramplin_right = obstacle->bbox().right;
        state = type == "tramplin_0" ? RiderState::first_ramp : RiderState::second_ramp;
        on_user_event(8);
    } else if (type == "finish") {
        start_finish();
    }
    has_next_obstacle = false;
    world().perform_user(reached.entity, 15);
    on_user_event(4);
}

void race_character::start_finish() {
    logging(log_debug, "finish passed");
    // next_obstacle must still be the finish here. The length runs from the present x, which may
    // already lie past the arch after a jump.
    coast_end = next_obstacle.x + finish_coast;
    coast_length = coast_end - x;
    state = RiderState::finish;
    show("idle_finish");
    world().perform_user(race_firetube::static_type(), 0);
    snd("na_race_3");
    if (camera_control* cam = world().get<camera_control>(camera)) cam->shake_magnitude = 0;
}

void race_character::ride_loop() {
    double& m = speed_multiplyer;
    // A slow rider is brought up to 1, so that it always gets through: 6 units a step, plus a
    // tenth of the tilt.
    m = std::clamp(m, 1.0, 99.0);
    x += move_speed * m * 0.6 + image_angle / 10;
    const SkeletonInstance* sk = skeleton();
    // From frame 27 on the loop is drawn in front of the rider, until watch_loop puts it back
    // behind.
    if (Entity* loop = world().get(loop_obstacle); loop && sk && std::ceil(sk->frame()) >= 27)
        loop->depth = depth - 2;
}

void race_character::ride_ramp() {
    double& m = speed_multiplyer;
    m = std::clamp(m, 1.0, 99.0);
    x += move_speed * m * 0.8;
    // The jump begins 65 before the ramp's right edge.
    if ((state == RiderState::first_ramp || state == RiderState::second_ramp) &&
        x >= tramplin_right - 65) {
        state = RiderState::jump;
        show("action_springboard", false);
    } else if (state == RiderState::jump) {
        if (const SkeletonInstance* sk = skeleton(); sk && sk->frame() >= 15)
            state = RiderState::fall;
    }
}

void race_character::ride_finish() {
    double& m = speed_multiplyer;
    const double r = coast_end - x;
    if (r <= 0) {
        if (riding_sound.valid()) engine().audio().stop(riding_sound);
        // With move cleared on_step no longer comes here, so the controller is told once.
        move = false;
        if (race_control* c = race_controller()) world().perform_user(c->id(), 3);
        logging(log_debug, "FINISHED");
        return;
    }
    // Speeds up a slow rider by 0.1 a step until it makes 7 units, so it does not stop short of
    // the end.
    if (move_speed * m < 7) m = std::clamp(m + 0.1, 0.1, 1.0);
    const double c = coast_length;
    // The sine falls from 1 at the start to about 0.1 at the end: at m 1 the step shrinks from 10
    // to about 1, but never to 0, so the end is reached. c is above 0 here, because r is and x
    // only grows.
    const double step = move_speed * m * std::sin(M_PI / 2 + (M_PI - 0.1 - M_PI / 2) * (c - r) / c);
    set_riding_gain(std::min(step / 10, 1.0));
    x += step;
}

}  // namespace lt
