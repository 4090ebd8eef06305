#include "curriculum/dialogs/dialog_actions.h"

#include "curriculum/dialogs/dlg.h"
#include "curriculum/dialogs/dlg_btn.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt {

void yes_exit(dlg_btn&) {
    engine().device().request_quit();
}

void go_to_target_room(dlg_btn& button) {
    if (button.target_room.empty()) return;
    for (dlg* d : engine().world().all<dlg>()) d->metrics_for_close.reset();
    room_goto_ext(button.target_room);
}

}  // namespace lt
