#pragma once
// The character's invisible touch proxy: glued to the character one depth level above it, its
// picture a generous disc, it forwards its press and the end of that touch to the character.

#include "shell/touch/mt_obj.h"

namespace lt {

class tracing_mask : public mtObj {
    LT_ENTITY(tracing_mask, mtObj)

    EntityId character;

    void on_create() override;
    void on_end_step() override;
    void on_left_press() override;
    void on_global_release() override;
    void on_draw() override {}
};

}  // namespace lt
