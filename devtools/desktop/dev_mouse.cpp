#include "devtools/desktop/dev_mouse.h"

#include "platform/input/input.h"
#include "platform/runtime/engine.h"

namespace lt {

std::pair<double, double> mouse_room() {
    const TouchDevice& mouse = engine().input().device(0);
    return engine().window_to_room(mouse.x, mouse.y);
}

bool ctrl_held() {
    const Input& in = engine().input();
    return in.key_held(keys::ctrl_left) || in.key_held(keys::ctrl_right);
}

bool shift_held() {
    const Input& in = engine().input();
    return in.key_held(keys::shift_left) || in.key_held(keys::shift_right);
}

}  // namespace lt
