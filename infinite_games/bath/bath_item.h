#pragma once
// The letter or toy inside a bubble. It rides up with its bubble; a popped toy drops into the
// water, splashes, floats a while and sinks.

#include <string>

#include "platform/engine/entity.h"

namespace lt {

class bath_item : public Entity {
    LT_ENTITY(bath_item, Entity)

    PathRef path_down;  // its fall into the water

    // Takes the item skeleton in the skin of `name` (a letter or a toy) and appears.
    void start(const std::string& name);
    // Drops from where it is into the water below the place it came up at.
    void fall();

    void on_path_end() override;
    void on_animation_end() override;

private:
    void play(const std::string& animation, bool loop);
};

}  // namespace lt
