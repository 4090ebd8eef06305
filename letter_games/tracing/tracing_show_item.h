#pragma once
// The intro: the item word's big picture grows out of a glow, the word is spoken, and the picture
// fades; its removal lets the letter picture fade in.

#include "platform/engine/entity.h"

namespace lt {

class tracing_show_item : public Entity {
    LT_ENTITY(tracing_show_item, Entity)

    bool fading = false;

    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw() override;
    void on_destroy() override;
};

}  // namespace lt
