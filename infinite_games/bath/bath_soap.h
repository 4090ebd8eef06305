#pragma once
// The soap on the shelf, shaped like the round's letter: its empty form, and over it the soap,
// shown only below a fill line with the soap's own foam on top, cut to the letter's shape through
// two render targets. Each target pop fills it by a third.

#include <string>

#include "platform/engine/entity.h"
#include "platform/gfx/gfx.h"

namespace lt {

class bath_soap : public Entity {
    LT_ENTITY(bath_soap, Entity)

    double soap_x = 155, soap_y = 56;  // top-left of the soap on the stage
    int surf_w = 200, surf_h = 200;
    int current_progress = 0;  // steps, 0 to 3
    // The shown and the aimed fill line, in the soap picture's units from its top: 200 empty,
    // 0 full.
    double level_y = 200, progress_y = 200;
    TargetId surf, surf_2;  // the soap drawn this frame, and the mask of its shape
    SpriteId soap_sprite, dish_sprite;

    // Takes the pictures of the letter.
    void set_letter(const std::string& letter);

    // 0: frees its targets and removes itself; 1: one step fuller.
    void on_user_event(int n) override;
    void on_draw() override;
    void on_destroy() override;

    static constexpr int steps = 3;

private:
    void make_targets();
    void free_targets();
};

}  // namespace lt
