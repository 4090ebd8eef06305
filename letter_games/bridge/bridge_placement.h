#pragma once
// A plank slot of a bridge: a plank showing its character, or the gap where the round's letter
// belongs. The gap shows only while its bridge is the one being built, fading in once the word
// is open, and hides when a plank snaps into it (it stays the gap).

#include <string>

#include "platform/engine/entity.h"

namespace lt {

class bridge_placement : public Entity {
    LT_ENTITY(bridge_placement, Entity)

    std::string my_letter;    // the character; "line" for a hyphen
    int ind = 0;              // its index in the word
    int bridge_index = 0;     // 0..2
    bool is_empty = false;    // it is the gap
    bool start_show = false;  // the word is open: the gap may fade in

    void on_step() override;
    void on_draw() override;

private:
    bool current() const;
};

}  // namespace lt
