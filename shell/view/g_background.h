#pragma once
// The scenery holder of the games: a picture or a skeleton animation, with an optional second
// picture drawn behind it at its position. Most creators set the entity's own sprite and scale
// directly; user event 0 takes `image` as the sprite and starts `anim_name`.

#include <string>

#include "platform/engine/entity.h"

namespace lt {

class g_background : public Entity {
    LT_ENTITY(g_background, Entity)

    SpriteId image;                  // taken as the sprite by user event 0
    std::string anim_name = "idle";  // started by user event 0 on a skeleton
    SpriteId back_image;             // drawn behind the entity
    double back_image_xscale = 1, back_image_yscale = 1;

    void on_user_event(int n) override;
    void on_draw() override;
};

}  // namespace lt
