#pragma once
// A placed still picture, as the bath and the bridge build their scenery. On the desktop build
// the key C switches every picture's replacement mode, in which a picture shows its outline and
// a press opens a file dialog to replace it, for laying out scenes.

#include <string_view>

#include "shell/touch/mt_obj.h"

namespace lt {

class static_sprite : public mtObj {
    LT_ENTITY(static_sprite, mtObj)

    // The picture is the entity's own sprite (its touch area too).
    bool change_mode = false;  // replacement mode (user event 0 switches it)

    void on_user_event(int n) override;
    void on_key_press(int key) override;
    void on_left_press() override;
    void on_draw() override;
};

// A new static picture at (x, y) and `depth`: a loaded sprite, or a picture file loaded under a
// cache name of its own.
EntityId create_obj_sprite(double x, double y, SpriteId sprite, double depth = 0);
EntityId create_obj_sprite(double x, double y, std::string_view file, double depth = 0);

}  // namespace lt
