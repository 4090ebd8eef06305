#pragma once
// The dialog table: what each dialog by name shows and does.

namespace lt {

class dlg;

// Builds the widgets of the dialog's `name` (appended to its my_objects) and sets its body and
// close rules. A name the table lacks leaves an empty body of scale 1.2 x 1.2 with its close
// button.
void get_dialog(dlg& d);

}  // namespace lt
