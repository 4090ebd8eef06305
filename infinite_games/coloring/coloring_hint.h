#pragma once
// The colouring hint's mask copy: the picture's skeleton at one eighth of its scale and place,
// frozen on the rest pose, which renders one region alone (white, the other regions black) into a
// 128 x 128 mask that shows where the hand should tap. Nothing of it is shown on screen.

#include <string>
#include <vector>

#include "infinite_games/coloring/coloring_scan.h"
#include "platform/engine/entity.h"
#include "platform/gfx/gfx.h"

namespace lt {

class g15_coloring;

class g15_help_map : public Entity {
    LT_ENTITY(g15_help_map, Entity)

    TargetId help_sur;  // made at the first use
    double spr_w = 700, spr_h = 404;

    void on_create() override;
    void on_destroy() override;
    void on_draw() override {}

    // Shows the picture's skeleton at one eighth of its scale, frozen on the rest pose.
    void copy_picture(const g15_coloring& picture);
    // The mask of region `region` of `picture`.
    MaskGrid render(const g15_coloring& picture, int region);
};

}  // namespace lt
