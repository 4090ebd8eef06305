#pragma once
// The letter map's controller: one tile per letter, a to z, in four rows of 6, 7, 7 and 6 on the
// band below the home button. Desktop builds: the keypad's decimal key logs the tile grid, the
// Home key the tiles' present positions.

#include <string>
#include <vector>

#include "platform/engine/entity.h"
#include "shell/touch/layout.h"

namespace lt {

class menu_map_control : public Entity {
    LT_ENTITY(menu_map_control, Entity)

    void on_create() override;
    void on_room_end() override;
    void on_key_press(int key) override;
    void on_draw() override {}
};

// The tile positions of the 26 letters, a to z (stage units, rounded to two decimals).
std::vector<GridPoint> menu_map_grid();

// The set-up of rm_menu_map.
void rm_menu_map_setup();

}  // namespace lt
