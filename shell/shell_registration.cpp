#include "shell/shell_registration.h"

#include "platform/runtime/engine.h"

namespace lt {

void register_shell(Engine& engine) {
    engine.rooms().add({.name = "rm_start", .clear_color = c_white});
}

}  // namespace lt
