#pragma once
// Desktop builds: The developer console: room hotkeys, language switch, screenshots and the
// instance inspector.

#include "platform/engine/entity.h"

namespace lt {

class master : public Entity {
    LT_ENTITY(master, Entity)
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
