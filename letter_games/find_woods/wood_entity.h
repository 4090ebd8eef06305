#pragma once
// One balloon or insect of the crowd over the letters. Its first tap (a finger, the hint hand or
// its own closing auto-tap) is counted by the controller: a balloon bursts, an insect runs off
// the screen at its own height; every later tap is ignored.

#include <string>

#include "platform/audio/audio.h"
#include "shell/touch/mt_obj.h"

namespace lt {

class wood_entity : public mtObj {
    LT_ENTITY(wood_entity, mtObj)

    static constexpr int alarm_float = 0;     // a balloon starts floating
    static constexpr int alarm_auto_tap = 1;  // the closing auto-tap

    std::string entity;  // its kind: "bugs" or "baloons"
    bool tapped = false;
    double bugs_speed = 30;  // path speed of the run; its points run at 30 %, so 9 units a frame
    PathRef bugs_path;       // the run off the screen
    PlayId action_sound_id;  // the running insect's sound

    bool is_bug() const;

    // 0: sets up its look.
    void on_user_event(int n) override;
    void on_alarm(int n) override;
    // The tap.
    void on_left_press() override;
    void on_animation_end() override;
    void on_path_end() override;

private:
    void dress_bug();
    void dress_balloon();
    void run_off();
};

}  // namespace lt
