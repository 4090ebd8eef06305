#pragma once
// The touch dispatcher (persistent, made in start-up wave one). At the start of every frame it
// reads the five touch devices and delivers presses and releases to the touchable entities
// (`mtObj`), and the back key to one chosen entity; then it clears the platform's own
// left-button state, so pointer input reaches entities only through it.
//
// A new touch goes to the enabled touchable under it with the smallest depth (the first in entity
// order on a tie), at most one left press a frame; the entity follows that device until it ends.
// When a held touch ends the entity gets left release (only when the touch ends over it) and then
// global release, wherever it ends. `mt_global` entities also get global press and global release
// for every touch of every device. The back key goes to the `track_back_key` entity with the
// smallest depth below 99999.

#include <array>

#include "platform/engine/entity.h"

namespace lt {

class mtPool : public Entity {
    LT_ENTITY(mtPool, Entity)

    struct Device {
        bool pressed = false, released = false;
        double x = 0, y = 0;  // room units
    };
    std::array<Device, 5> devices;  // this frame's state of each touch device

    void on_create() override;
    void on_begin_step() override;
    void on_draw() override {}

private:
    void read_devices();
    void deliver_back_key();
    void deliver_touches();
};

// Entities with the largest depth that still receive the back key lie below this one.
inline constexpr double back_key_depth_limit = 99999;

}  // namespace lt
