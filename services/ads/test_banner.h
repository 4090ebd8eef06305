#pragma once
// Desktop builds: the placeholder that stands where the ad banner would be, half-transparent
// black in the banner rooms, with the outline of the banner rectangle as the games measure it.
// It removes itself at once on the phones.

#include "platform/engine/entity.h"

namespace lt {

class test_banner : public Entity {
    LT_ENTITY(test_banner, Entity)

    void on_create() override;
    void on_room_start() override;
    void on_draw() override;
    void on_destroy() override;

private:
    SpriteId pixel_;  // one black pixel, scaled to the banner; owned
};

}  // namespace lt
