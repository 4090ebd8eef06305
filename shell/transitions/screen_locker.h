#pragma once
// A full-screen touchable layer above everything present at its creation: it takes every touch on
// the visible area, and a press performs user event `ev` of entity `obj`. Visible, it dims the
// screen with black at 0.6; invisible, it only blocks. Creators may change its depth, visibility
// and persistence.

#include "shell/touch/mt_obj.h"

namespace lt {

class screen_locker : public mtObj {
    LT_ENTITY(screen_locker, mtObj)

    EntityId obj;  // entity to call; none
    int ev = 0;    // its user event

    void on_create() override;
    void on_room_start() override;
    void on_left_press() override;
    void on_draw() override;
    void on_destroy() override;

private:
    void cover_visible_area();
    SpriteId
        mask_;  // one white unit, scaled to the visible area; owned, so no room change frees it
};

// Puts `screen_locker` on the fixed-on-screen list of every scrolling camera that lacks it, so a
// camera keeps lockers on the screen (each new locker runs it).
void screen_locker_join_cameras();

}  // namespace lt
