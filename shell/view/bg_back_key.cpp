// The back key of the persistent background: it reaches `bg` only when nothing above it tracks
// the key, that is in the main menu without a dialog or a home button.

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/touch/btn.h"
#include "shell/view/bg.h"

namespace lt {

void bg::on_back_key() {
    World& w = world();
    for (const btn* b : w.all<btn>())
        if (b->btn_frozen) return;
    if (w.room() != "rm_menu" || w.count("dlg") > 0) return;
    Globals& gl = g();
    if (gl.run_count <= 1 && !gl.exit_rateus_shown) {
        gl.exit_rateus_shown = true;
        call_hook(hooks().show_rateus, "show_rateus");
        return;
    }
    call_hook(hooks().ins_dlg, "ins_dlg", std::string("exit"), false);
}

}  // namespace lt
