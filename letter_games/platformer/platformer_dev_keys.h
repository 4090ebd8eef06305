#pragma once
// Desktop builds: the developer tools answer the platformer's keys "1", "2" and "3" (the platform
// pattern tool) through this; on a phone nothing is set and the keys do nothing.

#include <functional>

#include "platform/runtime/engine.h"

namespace lt {

class platformer_control;

struct PlatformerDevKeys : EngineService {
    explicit PlatformerDevKeys(Engine&) {}

    std::function<void(platformer_control& controller, int key)> on_key;
};

}  // namespace lt
