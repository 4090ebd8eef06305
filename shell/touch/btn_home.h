#pragma once
// The home button of the game rooms, made by game_room_init at `btnhome_pos`: a frame with the
// home icon.

#include "platform/engine/entity.h"

namespace lt {

class btnHome : public Entity {
    LT_ENTITY(btnHome, Entity)

    SpriteId spr;  // the icon over the button's own frame

    void on_create() override;
    void on_draw() override;
};

}  // namespace lt
