#pragma once
// The letters splash (persistent, one at a time): bands of big letters sweep over the screen
// between rounds. It hides the ad banner and blocks input while it exists, calls back when the
// screen is covered (31 frames after the letters start) and when its animation ends, and removes
// itself 5 seconds after the letters start at the latest. When its caller allows it and an
// interstitial is due and loaded, it first darkens the screen and shows "Level done!" for two
// seconds. Drawn in the GUI layer over the shown game picture.

#include "platform/engine/entity.h"

namespace lt {

class zastavka : public Entity {
    LT_ENTITY(zastavka, Entity)

    EntityId screen_cover_cb_obj;  // callback when the screen is covered; none
    int screen_cover_cb_event = -1;
    EntityId anim_end_cb_obj;  // callback when the animation ends; none
    int anim_end_cb_event = -1;
    bool show_text = false;  // the "Level done!" phase runs
    double alpha = 0;        // opacity of that phase's dark layer
    EntityId my_screen_locker;

    // Decides the "Level done!" phase and starts.
    void init();

    void on_create() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;

private:
    void start_letters();
    // The skeleton is the splash's own (not run-time art), so that the home transition's freeing
    // of run-time art cannot take it away while it shows.
    SpriteId skeleton_sprite_;
    int last_font_size_ = 0;  // pixel size "fnt_level_done" was last defined at
};

inline constexpr const char* splash_skeleton = "UI/win_end/transition_letters.json";
inline constexpr int splash_cover_frames = 31;  // from the start of the letters to the cover
inline constexpr int splash_cover_jump = 40;    // the animation frame shown once covered

// Starts the splash with its callbacks (none: -1 / no entity). False, and nothing happens, while a
// splash exists.
bool create_zastavka(EntityId cover_obj = no_entity, int cover_event = -1,
                     EntityId end_obj = no_entity, int end_event = -1, bool show_text = true);

}  // namespace lt
