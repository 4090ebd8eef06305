#pragma once
// Desktop builds: a dome of the pop-it layout editor. It looks like a raised pop-it dome but never
// pops: a press drags it, a short tap selects it (or, with Ctrl, links it to the selected dome of
// its part), numpad − deletes the selected dome and renumbers its part.

#include <vector>

#include "shell/touch/mt_obj.h"

namespace lt {

class popit_debug_bubble : public mtObj {
    LT_ENTITY(popit_debug_bubble, mtObj)

    static constexpr double tap_ms = 300;

    double mdx = 0, mdy = 0;  // grab offset
    bool chosed = false;
    double click_time = 0;
    int ind = 0;
    std::vector<int> my_nodes;
    int my_part = 0;

    // 0 loads the dome; 1 takes the next free index of its part, then loads.
    void on_user_event(int n) override;
    void on_left_press() override;
    void on_global_release() override;
    void on_step() override;
    void on_key_press(int key) override;
    void on_draw() override;

    void set_chosen(bool on);
};

// The editor's domes of one part.
std::vector<popit_debug_bubble*> popit_debug_part(int part);
void popit_debug_deselect_all();
// Deletes a dome and renumbers its part so every link keeps joining the same domes.
void popit_debug_delete(popit_debug_bubble& dome);

}  // namespace lt
