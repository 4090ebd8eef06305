#pragma once
// The in-room fade from a snapshot: trans_fade copies the game picture into a still that
// `scTrans_f` draws over the view, weaker each frame, until it is gone. A screen cross-fades
// within its room this way (a new picture appears under the old one).

#include "platform/engine/entity.h"

namespace lt {

class scTrans_f : public Entity {
    LT_ENTITY(scTrans_f, Entity)

    double pos = 1;          // opacity
    double fade_vol = 0.15;  // opacity lost a frame

    void on_draw() override;
    void on_destroy() override;
};

// Snapshots the game picture and starts its fade (`fade_step` opacity a frame). Returns 1.
int trans_fade(double fade_step = 0.1);

}  // namespace lt
