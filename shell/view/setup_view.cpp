#include "shell/view/setup_view.h"

#include "platform/runtime/engine.h"

namespace lt {

void setup_view() {
    Gfx& gfx = engine().gfx();
    gfx.set_view(0, 0, 1024, 575);
    gfx.set_port_size(gfx.window_width(), gfx.window_height());
    gfx.set_gui_size(gfx.window_width(), gfx.window_height());
}

void setup_view_start() {
    setup_view();
}

}  // namespace lt
