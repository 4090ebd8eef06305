#pragma once
// The one entity of rm_start: it shows the logo over a white screen, sets up the shared state,
// waits on Android for the first-start copy of the asset files, creates the persistent services
// in two waves and then chooses the first screen (rm_langSel or rm_menu).
//
// Timings: on desktop builds both waves come at once in the creation and the first screen one
// frame later. Elsewhere wave one comes at the logo's end (on Android once "assets_copy" has
// come too), wave two 3 s later on a first install and 10 frames later otherwise, and the first
// screen 3 s (first install, remote configuration not applied) or 10 frames after wave two, but
// on the next frame once remote configuration is applied and the logo has ended.

#include "platform/engine/entity.h"

namespace lt {

class start_control : public Entity {
    LT_ENTITY(start_control, Entity)

    static constexpr int logo_length = 90;  // frames of the logo animation

    bool start_optimize = false;  // first install: "assets_copy" came before "first_start.txt"
    bool assets_init = true;      // the asset files are ready (Android waits for them)
    SpriteId logo;                // the logo picture

    void on_create() override;
    void on_alarm(int n) override;
    void on_end_step() override;
    void on_animation_end() override;
    void on_async(const Message& m) override;
    void on_user_event(int n) override;
    void on_draw() override;

    bool logo_ended() const { return image_speed == 0; }

private:
    void wave_one();
    void wave_two();
    void first_screen();

    bool wave_one_done_ = false, wave_two_done_ = false;
};

}  // namespace lt
