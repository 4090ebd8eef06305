#pragma once
// The platformer's runner: runs right by itself, jumps when asked, lands on platforms or on the
// ground, picks up the word pictures and letters it passes near, reports a letter it has passed,
// shows the hint hand before an item platform, and at the end of the round runs into the toilet
// cabin and asks its door to close.
//
// Events: 1 jump request (refused while airborne; a refused request is honoured on landing when
// it is at most `jump_attempt_deelay` ms old), 2 start running, 4 stop the current sound.

#include <optional>

#include "platform/audio/audio.h"
#include "platform/engine/entity.h"

namespace lt {

class platformer_control;

class platformer_character : public Entity {
    LT_ENTITY(platformer_character, Entity)

    enum class State { run, jump, fly_up, fly_down, grounding, wc_run, wc_idle };

    static constexpr const char* anim_run = "action_run";
    static constexpr const char* anim_jump = "action_jump_platformer";
    static constexpr const char* anim_rise = "idle_fly_platformer";
    static constexpr const char* anim_fall = "idle_fly_platformer2";
    static constexpr const char* anim_landing = "idle_fall_platformer";
    static constexpr const char* anim_cabin = "wc_process2";
    static constexpr int take_off_frame = 5;   // of the jump animation, when it leaves the ground
    static constexpr int door_close_frame = 74;  // of the cabin animation, when the door shuts

    State state = State::run;
    double ground_line = 0;  // its creation y: the height of the ground
    double ground_y = 0;     // the line it lands on now: the ground line or its platform's
    EntityId current_platform;
    double run_speed = 10;
    double y_speed = 0;  // negative is up
    double jump_speed = -35;
    double gravitation = 3;
    double max_fall_speed = 15;
    double grab_dist = 50;  // horizontal reach to catch and leave platforms
    bool can_jump = true;
    std::optional<double> refused_tap;  // clock time (ms) of the last refused jump request
    double jump_attempt_deelay = 300;
    bool tutorial_check = false;  // the tutorial demonstration is due
    double hint_distance = 450;
    bool show_hint = false;  // an item was missed: hint at the next item platform
    bool wc_run = false;     // the finish run has begun
    bool move = true;        // the step runs at all (the desktop build's Space key freezes it)
    PlayId current_sound;

    void on_create() override;
    void on_user_event(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_animation_end() override;
    void on_key_press(int key) override;
    void on_destroy() override;

private:
    void jump_request();
    void start_running();
    void stop_sound();
    void play(const char* animation, bool loop);
    double frame() const;

    void step_run();
    void step_jump();
    void step_fly_up();
    void step_fly_down();
    void step_grounding();
    void step_wc_run();
    void step_wc_idle();
    void fall();
    void catch_or_leave_platform();
    void pick_up();
    void hint();

    // The cabin run's target when no toilet stands: 99 beyond where the run began.
    std::optional<double> wc_fallback_target_;
};

// The room's runner, or null.
platformer_character* platformer_runner();

}  // namespace lt
