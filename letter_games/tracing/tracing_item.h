#pragma once
// An item picture lying on the stroke in play. It pops up a moment after it is made and is
// collected, strictly in order along the stroke, when the character comes within reach.

#include "platform/engine/entity.h"

namespace lt {

class tracing_item : public Entity {
    LT_ENTITY(tracing_item, Entity)

    int my_number = 0;        // order on its stroke, from 0
    double pick_radius = 80;  // reach of the character
    bool spawned = false;     // shown
    bool collision = false;   // collected

    void on_create() override;
    void on_alarm(int n) override;
    void on_end_step() override;
    void on_animation_end() override;
    // 1: collect this item.
    void on_user_event(int n) override;
};

// The room length between two items on a stroke.
inline constexpr double item_spacing = 100;

}  // namespace lt
