#pragma once
// The row of three letter pictures under the crowd, and at the end the glow behind them.

#include "platform/engine/entity.h"

namespace lt {

class wood : public Entity {
    LT_ENTITY(wood, Entity)

    static constexpr double letter_gap = 20;  // between two letter pictures

    // Takes the glow skeleton and plays its "show" (the end).
    void show_glow();

    void on_animation_end() override;
    void on_draw() override;
};

}  // namespace lt
