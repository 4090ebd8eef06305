#pragma once
// The privacy link at the top-left of the age gate: a press reports it and opens the privacy
// page. It is for the grown-up at the gate, so it is not behind the parental gate.

#include <string_view>

#include "shell/touch/mt_obj.h"

namespace lt {

class age_input_link : public mtObj {
    LT_ENTITY(age_input_link, mtObj)

    // Shows `text` as the link, its left edge at the entity's position.
    void link_init(std::string_view text);

    void on_draw() override;
    void on_left_press() override;
    void on_global_release() override;
    void on_destroy() override;

private:
    SpriteId label_;  // rendered, owned; also the link's touch area
    SpriteId back_;   // the pill behind it
};

}  // namespace lt
