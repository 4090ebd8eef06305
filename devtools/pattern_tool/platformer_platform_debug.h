#pragma once
// Desktop builds: a platform of the platform pattern tool. A press drags it (its y snaps onto a
// floor line of the platformer within 10 units), a tap of at most 300 ms selects it, and while
// selected the wheel sets its scale and Q, W and E its slot, whose marker it draws above itself.

#include <vector>

#include "letter_games/platformer/platformer_patterns.h"
#include "shell/touch/mt_obj.h"

namespace lt {

class platformer_platform_debug : public mtObj {
    LT_ENTITY(platformer_platform_debug, mtObj)

    static constexpr double tap_ms = 300;
    static constexpr double snap_distance = 10;
    static constexpr double big_scale = 1.2;

    double mdx = 0, mdy = 0;  // grab offset: the touch minus the position
    double click_time = 0;
    bool choosen = false;
    PlatformSlot slot = PlatformSlot::None;
    int my_floor = 0;  // the floor line it stands nearest to
    // The platformer's floor lines when it was made; empty outside the platformer.
    std::vector<double> platform_floors;
    double item_disp = 40;  // the slot's marker stands this far above it

    void on_create() override;
    void on_step() override;
    void on_left_press() override;
    void on_global_release() override;
    void on_mouse_wheel(int direction) override;
    void on_key_press(int key) override;
    void on_draw() override;

    void set_chosen(bool on);

private:
    SpriteId item_marker_, letter_marker_;
};

// The index of the floor line nearest to `y` (the first of equally near ones); 0 when there is
// none.
int nearest_floor(const std::vector<double>& floors, double y);

}  // namespace lt
