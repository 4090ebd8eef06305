#include "shell/shell_registration.h"

#include "platform/runtime/engine.h"

namespace shell {

void register_shell(lt::Engine& engine) {
    engine.rooms().add({.name = "rm_start", .clear_color = lt::c_white});
}

}  // namespace shell
