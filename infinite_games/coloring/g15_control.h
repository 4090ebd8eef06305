#pragma once
// The colouring screen's controller: it draws the background and builds the screen for the
// picture `cur_coloring` (the picture, the palette, the progress bar and the Play, clean and
// Next buttons), plays the introduction on a fresh picture, and moves on to the next picture.

#include <array>
#include <string>
#include <vector>

#include "infinite_games/coloring/coloring_palette.h"
#include "platform/engine/entity.h"

namespace lt {

class g15_control : public Entity {
    LT_ENTITY(g15_control, Entity)

    int iteration = 0;  // pictures shown in this visit of the room before this one
    std::array<int, 12> colors = coloring_palette;
    std::array<double, 2> coord{410, 355};           // the picture
    std::array<double, 2> progress_coord{410, 150};  // the progress bar
    std::array<std::array<double, 2>, 12> color_btn_coord = coloring_palette_centres;
    SpriteId background;

    void on_create() override;
    void on_destroy() override;
    // 0: build the screen; 1: the next picture; 2 and 3: the introduction's palette hint and end.
    void on_user_event(int n) override;
    void on_draw() override;

private:
    void build();
    void next_picture();
};

// The picture Next goes to from `current`: the first never coloured one of `pictures` (no
// preview), else the one after `current` (after the last, the first).
std::string next_coloring(const std::vector<std::string>& pictures, const std::string& current);

}  // namespace lt
