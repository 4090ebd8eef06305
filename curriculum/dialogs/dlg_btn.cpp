#include "curriculum/dialogs/dlg_btn.h"

#include <cmath>

#include "curriculum/dialogs/dialog_layout_mode.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"

namespace lt {

void dlg_btn::on_create() {
    btn::on_create();
    btn_auto_align = false;
    col = c_white;
}

void dlg_btn::on_left_press() {
    if (!layout_mode_grab(*this, dev_mode)) btn::on_left_press();
}

void dlg_btn::on_step() {
    if (!md) {
        btn::on_step();
        return;
    }
    layout_mode_follow(*this);
    snap_to_buttons();
}

void dlg_btn::snap_to_buttons() {
    snapped_.clear();
    for (const dlg_btn* other : world().all<dlg_btn>()) {
        if (other == this) continue;
        bool lined_up = false;
        if (std::abs(y - other->y) < 10) {
            y = other->y;
            lined_up = true;
        }
        if (std::abs(x - other->x) < 10) {
            x = other->x;
            lined_up = true;
        }
        if (lined_up) snapped_.push_back(other->id());
    }
}

void dlg_btn::on_global_release() {
    md = false;
    snapped_.clear();
}

void dlg_btn::on_key_press(int key) {
    layout_mode_key(*this, dev_mode, key, LayoutTable::buttons, ind);
}

void dlg_btn::on_user_event(int n) {
    if (n != btn_click_event) return;
    // The action may close the dialog and this button with it.
    const auto report = metrics_event_array;
    if (use) use(*this);
    if (report) ez_send_event(*report);
}

void dlg_btn::on_draw() {
    image_blend = dev_mode ? layout_mode_tint : c_white;
    btn::on_draw();
    if (!md) return;
    for (EntityId id : snapped_)
        if (const Entity* other = world().get(id))
            engine().gfx().draw_line(x, y, other->x, other->y, 2, layout_line_color, 1);
}

}  // namespace lt
