#pragma once
// A still picture shown blurred (the frozen game screen behind the splash and the curtain). User
// event 0 shows `sprite`, user event 1 fades it out; it deletes the picture at its end when told.

#include "platform/engine/entity.h"

namespace lt {

class blur : public Entity {
    LT_ENTITY(blur, Entity)

    SpriteId sprite;             // the picture to show; none
    bool delete_sprite = false;  // delete it when the blur ends
    double blur_lvl = 2;         // spread in texels
    double pixel_size = 1;       // the picture's texel width
    bool ready = false;
    bool fade = false;

    void on_create() override;
    void on_user_event(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
};

}  // namespace lt
