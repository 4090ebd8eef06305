#include "curriculum/language/lang_actions.h"

#include "curriculum/dialogs/dlg.h"
#include "curriculum/language/lang_control.h"
#include "curriculum/language/lang_packs.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/settings/settings.h"

namespace lt {
void retry_download() {
    World& w = engine().world();
    lang_control* control = w.first<lang_control>();
    if (engine().device().online()) {
        if (control && control->offers(control->pending_loc) &&
            request_lang_download(control->pending_loc)) {
            control->load = true;
            g().auto_lang = true;
            remove_lang_buttons();
            close_all_dialogs();
        }
    } else {
        network_toast();
    }
    ez_send_event("logo", "language_load_error", "reload");
}

void def_lang() {
    ez_send_event("logo", "language_load_error", "eng");
    close_all_dialogs();
    g().current_mod = "en";
    set_setting();
    room_goto_ext("rm_menu");
}

void another_lang() {
    ez_send_event("logo", "language_load_error", "language_choice");
    close_all_dialogs();
    engine().world().perform_user(lang_control::static_type(), lang_enter_event);
}

}  // namespace lt
