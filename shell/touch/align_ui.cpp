#include "shell/touch/align_ui.h"

#include "platform/runtime/engine.h"
#include "shell/globals.h"

namespace lt {

void align_ui(Entity& e, int mode) {
    if (mode != 0 && mode != 1) return;
    if (engine().world().room_persistent()) return;
    const Globals& gl = g();
    if (mode == 0) {
        const double cx = gl.view_x + gl.game_width / 2;
        e.x = e.x > cx ? e.x - gl.view_x : e.x + gl.view_x;
        e.xstart = e.x;
    }
    const double cy = gl.view_y + gl.game_height / 2;
    e.y = e.y > cy ? e.y - gl.view_y : e.y + gl.view_y;
    e.ystart = e.y;
}

}  // namespace lt
