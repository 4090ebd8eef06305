#include "shell/hooks.h"

namespace lt {

Hooks& hooks() {
    return engine().service<Hooks>();
}

void Hooks::note_empty(const char* name) {
    if (!noted_.emplace(name).second) return;
    engine().log().debug_output(std::string("[hooks] ") + name + " is not filled in yet");
}

}  // namespace lt
