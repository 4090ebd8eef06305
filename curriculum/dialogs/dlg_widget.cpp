#include "curriculum/dialogs/dlg_widget.h"

#include "curriculum/dialogs/dialog_layout_mode.h"
#include "platform/runtime/engine.h"
#include "shell/draw/safe_sprite.h"

namespace lt {

void dlg_widget::on_create() {
    depth = -103;
}

void dlg_widget::on_left_press() {
    layout_mode_grab(*this, dev_mode);
}

void dlg_widget::on_step() {
    if (!md) return;
    layout_mode_follow(*this);
    snap_to_room_centre(*this);
}

void dlg_widget::on_global_release() {
    md = false;
}

void dlg_widget::on_key_press(int key) {
    layout_mode_key(*this, dev_mode, key, table(), ind);
}

void dlg_widget::on_draw_end() {
    if (md) draw_centre_guide();
}

void dlg_text::set_text(SpriteId text) {
    spr_text = text;
    set_mask(text);
}

void dlg_text::on_draw() {
    safe_draw_sprite_ext(spr_text, 0, x, y, image_xscale, image_yscale, 0, col, image_alpha);
}

void dlg_text::on_destroy() {
    sprite_safe_delete(spr_text);
}

void dlg_pic::on_draw() {
    safe_draw_self(*this);
}

}  // namespace lt
