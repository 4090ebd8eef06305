#pragma once
// A soap bubble that comes up out of the bath carrying a letter or a toy (its `bath_item`) and
// rises out of sight. A tap pops it: a toy drops into the water, the round's letter sends foam to
// the soap, another letter draws a remark.

#include <string>

#include "shell/touch/mt_obj.h"

namespace lt {

class bath_bubble : public mtObj {
    LT_ENTITY(bath_bubble, mtObj)

    EntityId target_item;          // what it carries
    std::string target_item_name;  // a letter or a toy
    PathRef path_up;               // its rise

    // Takes the bubble skeleton in a skin ("white" for a toy, "pink" for a letter) and comes up.
    void start(const std::string& skin);
    bool carries_target() const;

    void on_create() override;
    void on_left_press() override;  // the pop
    void on_animation_end() override;
    void on_path_end() override;  // escaped at the top
    void on_end_step() override;

private:
    std::string animation() const;
    void rise();
};

}  // namespace lt
