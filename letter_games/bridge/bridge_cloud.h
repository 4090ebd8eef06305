#pragma once
// The wish bubble over the next island, showing the picture of the word to build. When it has
// appeared it opens the word (the controller's user event 0); `leave` plays it off, and when it
// is gone the rider walks (the rider's user event 0).

#include <string>

#include "platform/engine/entity.h"

namespace lt {

class bridge_cloud : public Entity {
    LT_ENTITY(bridge_cloud, Entity)

    // Shows the bubble with the word's picture on its slot "wish" and plays its appearing.
    void show(const std::string& word);
    void leave();

    void on_animation_end() override;
};

}  // namespace lt
