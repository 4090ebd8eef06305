#pragma once
// The horn at the bottom left: pressed, it honks every 5 frames while held, and every bird in
// view that is not flying off yet flies off; its looping sound opens while it is held.

#include "platform/audio/audio.h"
#include "shell/touch/mt_obj.h"

namespace lt {

class race_btn_horn : public mtObj {
    LT_ENTITY(race_btn_horn, mtObj)

    PlayId horn_sound;

    void on_create() override;
    void on_left_press() override;
    void on_global_release() override;
    // 15: honk.
    void on_user_event(int n) override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    void on_destroy() override;

private:
    void show(const char* animation, bool loop);
    void set_gain(double gain);
};

}  // namespace lt
