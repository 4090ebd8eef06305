#pragma once
// The persistent background behind every room; it also answers the back key in the main menu.

#include "platform/engine/entity.h"

namespace lt {

class bg : public Entity {
    LT_ENTITY(bg, Entity)
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
