#pragma once
// The colouring screen's buttons. `btn_coloring` is their base: a button that clicks when the
// touch that pressed it ends within 50 units of where it began (no press animation of its own).
// Play (`g15_play_btn`) acts at the press and plays or stops the finished picture; Next
// (`g15_next_btn`) appears after the picture has played and moves on to another picture; clean
// (`g15_clean_btn`) undoes the last region, and keeps undoing while held. Play and Next pulse
// while active. The back button (`coloring_btn_back`, kept toward its screen corner) leaves for
// the gallery.

#include "shell/touch/btn.h"

namespace lt {

class btn_coloring : public btn {
    LT_ENTITY(btn_coloring, btn)

    double press_x = 0, press_y = 0;
    double normal_scl = 1;
    bool active = false;
    // The pulse of Play and Next: rising or falling, pulses done, steps until the next pulse
    // (-1: none) and the extra scale it adds.
    bool pulse_up = true;
    int pulse_cnt = 0;
    int pulse_cd = -1;
    double scl_change = 0;

    void on_create() override;
    void on_left_press() override;
    void on_global_release() override;
    void on_step() override;
    void on_room_end() override;
    // Itself and its icon (`spr`, turned by `spr_disp.angle`), greyed while inactive.
    void on_draw() override;

    // Stops the pulse.
    void stop_pulse();

protected:
    // The press point is in reach of a release here.
    bool released_near() const;
    // One step of the pulse (while active) and the scale it gives.
    void step_pulse();
};

class g15_play_btn : public btn_coloring {
    LT_ENTITY(g15_play_btn, btn_coloring)

    void on_create() override;
    void on_left_press() override;
    void on_global_release() override { md = false; }
    void on_step() override { step_pulse(); }
    void on_user_event(int n) override;
    // Its icon: "play" or "stop".
    void show_icon(bool playing);
};

class g15_next_btn : public btn_coloring {
    LT_ENTITY(g15_next_btn, btn_coloring)

    void on_create() override;
    void on_step() override;
    void on_user_event(int n) override;
    void on_draw() override { btn::on_draw(); }  // never greyed
    // Hidden again (an undo).
    void hide();
};

class g15_clean_btn : public btn_coloring {
    LT_ENTITY(g15_clean_btn, btn_coloring)

    int tap_cnt = 0;  // steps held

    void on_create() override;
    void on_left_press() override;
    void on_global_release() override;
    void on_step() override;
    void on_user_event(int n) override;
};

class coloring_btn_back : public btn {
    LT_ENTITY(coloring_btn_back, btn)

    void on_create() override;
    void on_back_key() override;
    void on_user_event(int n) override;
};

// Every step shows the picture's progress; Play is active from 0.85 on.
class g15_progress : public Entity {
    LT_ENTITY(g15_progress, Entity)

    double need_progress = 0;
    double shown = 0;  // the drawn value, rising toward need_progress

    void on_create() override;
    void on_step() override;
    // 1: recompute now.
    void on_user_event(int n) override;
    void on_draw() override;

private:
    void recompute();
    SpriteId bg_sprite, bar_sprite;
};

}  // namespace lt
