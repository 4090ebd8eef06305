/*
 * Sets up the rider, places it on the road and answers its events, alarms and finished animations.
 * In each step the method of the current state moves x, place_on_road then derives height and tilt
 * from the new x, and after_step moves the camera; the end step collects letters. Ride methods and
 * event 3 lead into the loop and the ramps, and on_animation_end leads back to free riding.
 * Obstacles and letters wait in two queues, with one entry of each taken out at a time.
 */
#include "infinite_games/race/race_character.h"

#include <algorithm>
#include <cmath>

#include "infinite_games/race/race_assets.h"
#include "infinite_games/race/race_control.h"
#include "infinite_games/race/road_height.h"
#include "platform/skeleton/skeleton.h"
#include "services/analytics/game_events.h"
#include "shell/logging.h"
#include "shell/sound/snd.h"
#include "shell/view/camera_control.h"

namespace lt {

namespace {

// Both speeds are multiples of move_speed: at 10, a top speed of 1.2 is 12 units a step and a
// boost of 1.6 is 16.
struct Vehicle {
    const char* name;
    double top_speed, boost_speed;
    const char* boost_sound;
    const char* riding_loop;
};

constexpr Vehicle vehicles[] = {
    {"samokat", 1.2, 1.6, "ln_platformer_boost_1", "ln_platformer_transport_1"},
    {"skate", 1.0, 1.6, "ln_platformer_boost_2", "ln_platformer_transport_2"},
    {"vagonetka", 1.1, 1.4, "ln_platformer_boost_3", "ln_platformer_transport_3"},
};

constexpr int key_space = ' ';

// How far before its x each obstacle type is reached.
double trigger_distance(const std::string& type) {
    if (type == "conus" || type == "luja" || type == "yashik") return 50;
    if (type == "grib_samokat" || type == "hvorost" || type == "speed" || type == "petlia_part_1")
        return 100;
    if (type == "tramplin_0") return 200;
    // Such a ramp at x 2000 is reached at 1740.
    if (type == "tramplin_1") return 260;
    // Other types, the start and the finish among them, are reached at their own x.
    return 0;
}
constexpr double mix_seconds = 0.2;

}  // namespace

double race_character::get_y_for_pos(double px) const {
    if (road_pos.empty()) return y;
    return road_height({road_start_x, road_spr_width, max_parts, &road_pos}, px);
}

bool race_character::holding() const {
    return mouse_pressed || engine().input().key_held('o');
}

void race_character::on_create() {
    set_sprite(load_race_rider());
    image_xscale = image_yscale = 0.5;
    if (SkeletonInstance* sk = skeleton()) {
        sk->set_animation("idle_stand");
        for (auto [from, to] : {std::pair{"idle_ride", "idle_stand"},
                                {"idle_stand", "idle_ride"},
                                {"idle_stand", "action_fast_ride"},
                                {"idle_ride", "action_fast_ride"}})
            sk->set_mix(from, to, mix_seconds);
    }
    bonus_acceleration_time = seconds(2);
}

void race_character::show(const char* animation, bool loop) {
    if (SkeletonInstance* sk = skeleton(); sk && !sk->set_animation(animation, loop))
        logging(log_debug, std::string("race rider has no animation ") + animation);
}

bool race_character::showing(const char* animation) const {
    const SkeletonInstance* sk = skeleton();
    return sk && sk->animation() == animation;
}

void race_character::on_user_event(int n) {
    switch (n) {
        case 0:
            on_user_event(1);
            on_user_event(4);
            on_user_event(5);
            left_border = road_start_x;
            break;
        case 1: {
            // An unknown transport type keeps the first vehicle.
            const Vehicle* v = &vehicles[0];
            for (const Vehicle& candidate : vehicles)
                if (transport_type == candidate.name) v = &candidate;
            transport_speed_multiplyer = v->top_speed;
            bonus_acceleration_speed = v->boost_speed;
            boost_sound = v->boost_sound;
            riding_loop = v->riding_loop;
            break;
        }
        case 2:
            place_on_road();
            break;
        case 3:
            // The clip speeds up with the rider but is never slower than normal: 1.6 plays at 1.6,
            // while 0.4 plays at 1.
            image_speed = std::clamp(speed_multiplyer, 1.0, 99.0);
            show("action_loop", false);
            state = RiderState::loop;
            // Works only while next_obstacle is still the loop, so reach_obstacle sends this event
            // before it takes the next entry.
            loop_obstacle = next_obstacle.entity;
            break;
        case 4:
            take_next(obstacle_priority, has_next_obstacle, next_obstacle, obstacle_trigger, false);
            break;
        case 5:
            take_next(number_priority, has_next_letter, next_letter, letter_trigger, true);
            break;
        case 6:
            show("action_fast_ride");
            bonus_acceleration = true;
            // Another pad during a boost starts the time afresh.
            set_alarm(0, bonus_acceleration_time);
            snd(boost_sound);
            if (camera_control* cam = world().get<camera_control>(camera)) {
                cam->set_alarm(1, 0);
                cam->shake_magnitude = 1;
            }
            break;
        case 7:
            // A loop that is already playing is only faded up, so that no second copy sounds over
            // it.
            if (!riding_sound.valid() || !engine().audio().is_playing(riding_sound))
                riding_sound = snd(riding_loop, true);
            else
                set_riding_gain(1, 300);
            break;
        case 8:
            set_riding_gain(0, 300);
            // The sound depends on the state, so the state has to be set before this event.
            snd(state == RiderState::loop ? "ln_platformer_8" : "ln_platformer_9");
            break;
        default:
            break;
    }
}

void race_character::take_next(std::deque<RaceQueueEntry>& queue, bool& has, RaceQueueEntry& next,
                               double& trigger, bool letters) {
    // With an empty queue only has is cleared; next and trigger keep their old values, so has must
    // be tested before they are used.
    has = false;
    if (queue.empty()) return;
    next = queue.front();
    queue.pop_front();
    has = true;
    // A letter at 800 is collected from 750 on.
    trigger = next.x - (letters ? 50 : trigger_distance(next.name));
}

void race_character::set_riding_gain(double gain, double fade_ms) {
    if (riding_sound.valid()) engine().audio().set_gain(riding_sound, gain, fade_ms);
}

void race_character::place_on_road() {
    // The road is sampled at two points: for x 1000 and a half width of 50, at 950 and 1050.
    // Height is their average, tilt the slope between them.
    const double x1 = x - half_width, x2 = x + half_width;
    double y1 = get_y_for_pos(x1), y2 = get_y_for_pos(x2);
    if (state == RiderState::first_ramp || state == RiderState::second_ramp ||
        state == RiderState::jump) {
        // The raise depends on the distance from the ramp's right edge on either side, so it
        // carries on past the edge during the jump.
        auto raise = [&](double sx) {
            return tramplin_raise * (1 - lecf(0, tramplin_width, std::abs(sx - tramplin_right)));
        };
        // Kept from the last step of the jump, because the fall fades out these two raises and
        // works out no new ones.
        fall_info[0] = raise(x1);
        fall_info[1] = raise(x2);
        y1 -= fall_info[0];
        y2 -= fall_info[1];
    } else if (state == RiderState::fall) {
        const SkeletonInstance* sk = skeleton();
        // The fade starts at frame 15, where ride_ramp turns the jump into the fall. Without a
        // skeleton it is 0 and the rider sits on the road.
        const double fade = 1 - (sk ? lecf(15, sk->frame_count(), sk->frame()) : 1);
        y1 -= fall_info[0] * fade;
        y2 -= fall_info[1] * fade;
    }
    y = (y1 + y2) / 2 + y_disp;
    // The sign is turned because y grows downward: heights of 500 and 450 over 100 units give
    // about +26.6, so uphill is positive.
    image_angle = -std::atan2(y2 - y1, x2 - x1) * 180 / M_PI;
}

void race_character::on_step() {
    if (move) {
        switch (state) {
            case RiderState::free_riding:
                free_ride();
                break;
            case RiderState::loop:
                ride_loop();
                break;
            case RiderState::first_ramp:
            case RiderState::second_ramp:
            case RiderState::jump:
            case RiderState::fall:
                ride_ramp();
                break;
            case RiderState::finish:
                ride_finish();
                break;
        }
        // Asked again because ride_finish may have cleared move, in which case x has not changed.
        if (move) on_user_event(2);
    }
    after_step();
}

void race_character::on_end_step() {
    // This holds in each state, so letters are also collected in the loop and in the air. One is
    // taken a step; two at the same x take two steps.
    if (has_next_letter && x >= letter_trigger) {
        world().perform_user(next_letter.entity, 15);
        on_user_event(5);
    }
    watch_loop();
}

void race_character::on_alarm(int n) {
    if (n != 0) return;
    bonus_acceleration = false;
    // If a loop or a jump has begun during the boost, its animation is left to run.
    if (showing("action_fast_ride")) show(holding() ? "idle_ride" : "idle_stand");
    if (camera_control* cam = world().get<camera_control>(camera)) cam->set_alarm(1, 1);
}

void race_character::on_animation_end() {
    if (showing("idle_stand")) {
        show(holding() ? "idle_ride" : "idle_stand");
    } else if (showing("action_loop") && state == RiderState::loop) {
        show("idle_stand");
        state = RiderState::free_riding;
        image_speed = 1;
        on_user_event(7);
        // The loop may still be drawn in front of the rider, so watch_loop sends it back later.
        loop_depth_pending = true;
    } else if (showing("action_springboard") &&
               (state == RiderState::jump || state == RiderState::fall)) {
        show("idle_stand");
        state = RiderState::free_riding;
        speed_multiplyer = 0.7;
        image_speed = 1;
        on_user_event(7);
        // free_ride adds border_margin again, so the limit is the landing place itself: landing at
        // 3000 stores 2900 and stops the rider rolling back below 3000.
        left_border = x - border_margin;
    }
}

void race_character::on_key_press(int key) {
    // Pauses or resumes the motion on a desktop; the state is kept.
    if (key == key_space && engine().device().is_desktop()) move = !move;
}

void race_character::after_step() {
    double& cy = current_y_displacement_multiplyer;
    // The camera term moves 0.05 a step towards 0 and stops there without crossing it.
    cy = cy > 0 ? std::max(0.0, cy - 0.05) : std::min(0.0, cy + 0.05);
    const bool airborne = state != RiderState::free_riding && state != RiderState::loop;
    // A climb of 18 degrees or more adds 0.1 a step, a net 0.05 after the decay. At 1 the camera
    // looks 60 higher than its base offset.
    if (!airborne && speed_multiplyer > 0.5)
        cy = std::clamp(cy + 2 * std::clamp(image_angle / 360, -0.05, 0.05), -1.0, 1.0);
    if (camera_control* cam = world().get<camera_control>(camera))
        cam->target_obj_y_displacement = camera_y_displacement - 60 * cy;
    if (!half_path_sent && x >= road_start_x + road_spr_width * road_count / 2) {
        half_path_sent = true;
        const race_control* c = race_controller();
        ez_send_event("scooter", "2_track_" + std::to_string(c ? c->track_number : 0), "half_path");
    }
}

void race_character::watch_loop() {
    if (!loop_depth_pending) return;
    Entity* loop = world().get(loop_obstacle);
    if (!loop) {
        loop_depth_pending = false;
        return;
    }
    // The loop goes behind the rider only once the rider is 200 past its x.
    if (x >= loop->x + 200) {
        loop->depth = depth + 2;
        loop_depth_pending = false;
        loop_obstacle = no_entity;
    }
}

}  // namespace lt
