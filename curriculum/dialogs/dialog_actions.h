#pragma once
// The actions of the dialog buttons that live with the dialogs; each runs in the pressed button's
// scope. The link actions (rate, feedback, the other-apps page) go through the hooks of the
// services; the "start_lang" actions are the language room's (lang_actions.h).

namespace lt {

class dlg_btn;

// Ends the app.
void yes_exit(dlg_btn& button);
// Enters the button's `target_room` (cross-fade, through the pass-through room); no dialog sends
// its close report on the way out.
void go_to_target_room(dlg_btn& button);

}  // namespace lt
