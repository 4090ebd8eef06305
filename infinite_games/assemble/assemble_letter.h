#pragma once
// A letter of the word, lying tilted in the sky until the child drags it into a slot of the same
// letter. Dropped on its slot it flies into it; dropped anywhere else it drifts back to where it
// lay. The character lands on it once the word is complete ("action").

#include "curriculum/ui/draggable.h"

namespace lt {

class assemble_letter : public draggable {
    LT_ENTITY(assemble_letter, draggable)

    char my_letter = 0;
    int position = -1;  // its slot's index once dropped there
    bool hit = false;   // dropped on its slot
    EntityId slot;      // the slot it flies to
    double fly_speed = 16;
    bool fade = false;
    double fade_speed = 0.1;
    double start_angle = 0;
    // Its creation depth, above the others while dragged, just above the slots once placed.
    double start_depth = 0, drag_depth = 0, placed_depth = 0;
    double margin_x = 50, margin_y = 65;  // kept this far inside the view while dragged

    void on_create() override;
    // 0: shows it; 1: sends it back to where it lay.
    void on_user_event(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_left_press() override;
    void on_global_release() override;
    void on_path_end() override;
    void on_animation_end() override;
    void on_destroy() override;

private:
    PathRef path_;
    void fly_back();
};

}  // namespace lt
