#pragma once
// The sky behind the race: the view filled with one colour every frame.

#include "platform/engine/entity.h"

namespace lt {

class race_sky : public Entity {
    LT_ENTITY(race_sky, Entity)

    int sky_color = 16711593;  // RGB 169, 255, 254

    void on_draw() override;
};

}  // namespace lt
