#pragma once
// The desktop layout mode of the dialog widgets, a developer aid: Tab switches every widget into
// and out of it at once; in it a press grabs a widget, which follows the touch with its grab
// offset until released, and Home makes every widget write its position into its layout table.
// Phones and tablets never enter it.

#include <string>

#include "curriculum/dialogs/dialog_layout.h"
#include "shell/touch/mt_obj.h"

namespace lt {

// Tab flips `dev_mode` (a grab ends); Home writes the widget's position under `ind` into `table`.
void layout_mode_key(mtObj& widget, bool& dev_mode, int key, LayoutTable table,
                     const std::string& ind);
// In the layout mode a press grabs the widget; true when it did.
bool layout_mode_grab(mtObj& widget, bool dev_mode);
// Moves a grabbed widget to its touch, keeping the grab offset.
void layout_mode_follow(mtObj& widget);

// Texts and pictures: a dragged one snaps to the room's horizontal centre within 15 units.
void snap_to_room_centre(mtObj& widget);
// The red vertical guide at the room's centre, shown while a text or picture is dragged.
void draw_centre_guide();

inline constexpr int layout_line_color = 255;    // red
inline constexpr int layout_mode_tint = 32768;   // green: a button in the layout mode

}  // namespace lt
