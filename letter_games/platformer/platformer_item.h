#pragma once
// A word picture standing on an item platform. User event 0 shows its image; user event 1 (the
// runner's pick) says the word unless a voice line speaks already, tells the controller, and
// fades and shrinks the picture away. A fading item cannot be picked again.

#include <string>

#include "platform/engine/entity.h"

namespace lt {

class platformer_item : public Entity {
    LT_ENTITY(platformer_item, Entity)

    std::string name;  // the word
    SpriteId image;
    int my_floor = 0;
    double pick_distance = 100;
    bool fading = false;

    void on_user_event(int n) override;
    void on_step() override;

private:
    void pick();
};

}  // namespace lt
