#pragma once
// The transition into a new room: it draws the frozen picture of the old screen over the window
// and the live new room over it, stronger each frame (or slides one out and the other in), while
// the platform's own drawing of the game picture is off.

#include "platform/engine/entity.h"
#include "platform/gfx/gfx.h"

namespace lt {

class swap_room : public Entity {
    LT_ENTITY(swap_room, Entity)

    int transition_type = 0;  // the design's `type`: -1 none, 1 slide, any other value cross-fade
    double pos = 0;           // progress 0..1
    double anim_sped = 0.1;   // progress a frame: 10 frames of cross-fade, 25 of slide
    Rect app_rect;            // where the game picture is shown in the window
    TargetId frozen;          // the frozen picture of the old screen

    void on_create() override;
    void on_user_event(int n) override;
    void on_post_draw() override;
    void on_draw() override {}
    void on_destroy() override;

private:
    bool ended_ = false;
};

}  // namespace lt
