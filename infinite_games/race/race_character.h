#pragma once
// The scooter rider of the race: holding the screen is the throttle, letting go coasts, slopes
// slow it or push it on; the loop, the ramps and the speed pads take over its motion for a while,
// and past the finish arch it coasts to a stop and tells the controller. On the way it sets off
// the road objects and collects the letters at fixed distances before them. Its height and tilt
// follow the road, sampled half_width behind and ahead of it.

#include <deque>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/engine/entity.h"

namespace lt {

// An entry of the rider's queues, ordered by x: an obstacle [x, type, obstacle] or a letter
// [slot x, slot name, letter].
struct RaceQueueEntry {
    double x = 0;
    std::string name;
    EntityId entity;
};

enum class RiderState { free_riding, loop, first_ramp, second_ramp, jump, fall, finish };

class race_character : public Entity {
    LT_ENTITY(race_character, Entity)

    // ---- given by the build ----
    double road_start_x = 0;
    double road_spr_width = 1;  // W, the length of one road piece
    int road_count = 0;         // N
    int max_parts = 1;          // P
    std::vector<std::vector<double>> road_pos;
    double y_disp = 40;  // added to the road's height
    std::deque<RaceQueueEntry> obstacle_priority;
    std::deque<RaceQueueEntry> number_priority;
    std::string transport_type = "samokat";
    double camera_y_displacement = -100;  // the camera's base vertical offset from the rider
    EntityId camera;                      // the camera that follows it

    // ---- its own ----
    double speed_multiplyer = 0;  // m, the signed speed as a multiple of move_speed
    double move_speed = 10;
    double speed_multiply_step = 0.1;
    double speed_deceleration = 0.2;          // share of the step used when coasting
    double transport_speed_multiplyer = 1.2;  // the vehicle's highest m under throttle
    double bonus_acceleration_speed = 1.6;    // m during a boost
    int bonus_acceleration_time = 120;        // frames
    bool bonus_acceleration = false;
    double half_width = 50;
    double border_margin = 100;
    double left_border = 0;
    bool move = true;
    RiderState state = RiderState::free_riding;
    bool first_tap = true;
    bool mouse_pressed = false;  // the touch area is held
    bool has_next_obstacle = false;
    RaceQueueEntry next_obstacle;
    double obstacle_trigger = 0;
    bool has_next_letter = false;
    RaceQueueEntry next_letter;
    double letter_trigger = 0;
    // Of the ramp in use: its width, 0.9 times its height, its right edge.
    double tramplin_width = 0, tramplin_raise = 0, tramplin_right = 0;
    double fall_info[2] = {0, 0};  // the two height raises of the last ramp frame
    EntityId loop_obstacle;
    bool loop_depth_pending = false;               // the loop is still to go back behind the rider
    double current_y_displacement_multiplyer = 0;  // cy, the camera's tilt term, -1 .. 1
    std::string boost_sound, riding_loop;
    PlayId riding_sound;
    bool half_path_sent = false;
    double coast_end = 0, coast_length = 0;  // of the finish

    // The road's height at x; the rider's own y when it has no heights.
    double get_y_for_pos(double px) const;
    bool holding() const;

    void on_create() override;
    // 0 start, 1 vehicle, 2 place on the road, 3 loop, 4 next obstacle, 5 next letter, 6 boost,
    // 7 riding sound on, 8 riding sound off with the state's sound.
    void on_user_event(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    void on_key_press(int key) override;

private:
    void show(const char* animation, bool loop = true);
    bool showing(const char* animation) const;
    void place_on_road();
    void free_ride();
    void reach_obstacle();
    void start_finish();
    void ride_loop();
    void ride_ramp();
    void ride_finish();
    void take_next(std::deque<RaceQueueEntry>& queue, bool& has, RaceQueueEntry& next,
                   double& trigger, bool letters);
    void after_step();
    void watch_loop();
    void set_riding_gain(double gain, double fade_ms = 0);
};

}  // namespace lt
