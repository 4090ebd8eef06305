#include "curriculum/dialogs/dialog_layout_mode.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"

namespace lt {

void layout_mode_key(mtObj& widget, bool& dev_mode, int key, LayoutTable table,
                     const std::string& ind) {
    if (!engine().device().is_desktop()) return;
    if (key == keys::tab) {
        dev_mode = !dev_mode;
        widget.md = false;
    } else if (key == keys::home && !ind.empty()) {
        write_layout_entry(g().project_directory, table, ind, widget.x, widget.y);
    }
}

bool layout_mode_grab(mtObj& widget, bool dev_mode) {
    if (!dev_mode) return false;
    widget.md = true;
    widget.md_x = widget.x - widget.mt_mouse_x;
    widget.md_y = widget.y - widget.mt_mouse_y;
    return true;
}

void layout_mode_follow(mtObj& widget) {
    widget.x = widget.mt_mouse_x + widget.md_x;
    widget.y = widget.mt_mouse_y + widget.md_y;
}

void snap_to_room_centre(mtObj& widget) {
    const double centre = engine().world().room_width() / 2;
    if (std::abs(widget.x - centre) < 15) widget.x = centre;
}

void draw_centre_guide() {
    const double centre = engine().world().room_width() / 2;
    engine().gfx().draw_line(centre, 0, centre, 512, 2, layout_line_color, 1);
}

}  // namespace lt
