#include "app/game.h"

#include "curriculum/curriculum_registration.h"
#include "devtools/devtools_registration.h"
#include "infinite_games/infinite_games_registration.h"
#include "letter_games/letter_games_registration.h"
#include "platform/runtime/engine.h"
#include "services/services_registration.h"
#include "shell/shell_registration.h"

namespace lt {

void register_game(Engine& engine) {
    register_shell(engine);
    register_services(engine);
    register_curriculum(engine);
    register_letter_games(engine);
    register_infinite_games(engine);
    register_devtools(engine);
}

}  // namespace lt
