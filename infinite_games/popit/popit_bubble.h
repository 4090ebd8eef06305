#pragma once
// A dome of the pop-it board. It stands raised until pressed, then pops ("blast_1") and stays
// popped; when the board is complete every dome plays "blast_2". Its colour is its skin.

#include <string>
#include <vector>

#include "shell/touch/mt_obj.h"

namespace lt {

class popit_bubble : public mtObj {
    LT_ENTITY(popit_bubble, mtObj)

    std::string my_skin = "blue";  // "red" for vowels
    int my_part = 0;
    int ind = 0;                // index within its part
    std::vector<int> my_nodes;  // neighbours within its part (debug drawing)
    bool pressed = false;       // its pop has started
    bool blown = false;         // its pop has finished
    double start_depth = -1;
    double action_depth = -3;  // two above the start depth; the newest pop is drawn on top
    double scale_max = 0.9;
    double scale_min = 0.8;  // the deepest point of the board's squash pulse

    void on_create() override;
    // 0 loads the skeleton and skin, raised; 1 plays "blast_2".
    void on_user_event(int n) override;
    void on_left_press() override;
    void on_animation_end() override;
    void on_draw() override;
};

// The domes of the board in part order, then index order.
std::vector<popit_bubble*> popit_domes_in_order();

}  // namespace lt
