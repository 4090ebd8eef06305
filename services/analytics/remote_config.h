#pragma once
// Remote configuration: hands the service its defaults and applies the values (sets remote_init).

#include "platform/engine/entity.h"

namespace lt {

class remote_config : public Entity {
    LT_ENTITY(remote_config, Entity)
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
