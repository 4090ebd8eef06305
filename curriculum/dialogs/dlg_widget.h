#pragma once
// The still widgets of a dialog (texts and pictures): touchables, so a press on them never
// reaches the dimmed screen behind, placed from a layout table by their layout id.

#include <string>

#include "curriculum/dialogs/dialog_layout.h"
#include "shell/touch/mt_obj.h"

namespace lt {

class dlg_widget : public mtObj {
    LT_ENTITY(dlg_widget, mtObj)

    std::string ind;        // layout id
    bool dev_mode = false;  // the desktop layout mode

    void on_create() override;
    void on_left_press() override;
    void on_step() override;
    void on_global_release() override;
    void on_key_press(int key) override;
    void on_draw_end() override;

protected:
    virtual LayoutTable table() const = 0;
};

// A dialog text: a rendered text sprite drawn tinted `col` at the widget's scale and alpha; its
// mask is the text. The text sprite is deleted with the widget.
class dlg_text : public dlg_widget {
    LT_ENTITY(dlg_text, dlg_widget)

    SpriteId spr_text;
    int col = c_white;

    void on_draw() override;
    void on_destroy() override;

    // Sets the text sprite (and the mask with it).
    void set_text(SpriteId text);

protected:
    LayoutTable table() const override { return LayoutTable::texts; }
};

// A dialog picture: it draws its own sprite.
class dlg_pic : public dlg_widget {
    LT_ENTITY(dlg_pic, dlg_widget)

    void on_draw() override;

protected:
    LayoutTable table() const override { return LayoutTable::pictures; }
};

}  // namespace lt
