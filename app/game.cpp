#include "app/game.h"

#include "platform/runtime/engine.h"
#include "shell/shell_registration.h"

namespace lt {

void register_game(Engine& engine) { register_shell(engine); }

}  // namespace lt
