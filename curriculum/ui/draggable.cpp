#include "curriculum/ui/draggable.h"

namespace lt {

void draggable::on_left_press() {
    md = true;
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
}

void draggable::on_step() {
    if (!md) return;
    x = mt_mouse_x + md_x;
    y = mt_mouse_y + md_y;
}

void draggable::on_global_release() {
    md = false;
}

}  // namespace lt
