#include "devtools/console/language_cycle.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"

namespace lt {

std::string next_debug_language(const std::string& lang) {
    const std::vector<std::string>& cycle = g().lang_list;
    const auto it = std::find(cycle.begin(), cycle.end(), lang);
    if (it == cycle.end() || it + 1 == cycle.end()) return cycle.front();
    return *(it + 1);
}

void cycle_debug_language() {
    g().current_mod = next_debug_language(g().current_mod);
    room_goto_ext(engine().world().room());
}

}  // namespace lt
