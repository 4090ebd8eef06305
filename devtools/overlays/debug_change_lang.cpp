#include "devtools/overlays/debug_change_lang.h"

#include "devtools/console/language_cycle.h"

namespace lt {

void debug_change_lang::on_user_event(int n) {
    if (n == 15) cycle_debug_language();
}

}  // namespace lt
