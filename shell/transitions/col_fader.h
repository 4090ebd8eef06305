#pragma once
// A colour fader: it fills the view with its colour, stronger each frame until opaque, performs
// user event `target_ind` of `target`, then fades out and removes itself.

#include "platform/engine/entity.h"

namespace lt {

class col_fader : public Entity {
    LT_ENTITY(col_fader, Entity)

    EntityId target;     // callback entity
    int target_ind = 0;  // its user event
    double spdf = 0.1;   // opacity gained a frame
    double spdh = 0.1;   // opacity lost a frame
    int color = c_black;
    bool fading_in = true;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

// Creates a col_fader at (0, 0) with the callback, the two steps and the colour.
col_fader* col_fade(EntityId target, int event, double fade_in = 0.1, double fade_out = 0.1,
                    int color = c_black);

}  // namespace lt
