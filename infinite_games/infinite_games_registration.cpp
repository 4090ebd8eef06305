#include "infinite_games/infinite_games_registration.h"

#include "infinite_games/assemble/assemble_registration.h"
#include "infinite_games/bath/bath_registration.h"
#include "infinite_games/coloring/coloring_registration.h"
#include "infinite_games/popit/popit_registration.h"
#include "infinite_games/race/race_registration.h"
#include "platform/runtime/engine.h"

namespace lt {

void register_infinite_games(Engine& engine) {
    register_race(engine);
    register_assemble(engine);
    register_bath(engine);
    register_popit(engine);
    register_coloring(engine);
}

}  // namespace lt
