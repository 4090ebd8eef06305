#include "app/game.h"

#include "platform/runtime/engine.h"
#include "shell/shell_registration.h"

namespace game {

void register_game(lt::Engine& engine) { shell::register_shell(engine); }

}  // namespace game
