/*
 * Adds the game's entity types and its room to the engine. The room's setup names the controller
 * as text, so a rename of that type has to be carried into the string by hand.
 */
#include "infinite_games/popit/popit_registration.h"

#include "infinite_games/popit/popit_bubble.h"
#include "infinite_games/popit/popit_carpet.h"
#include "infinite_games/popit/popit_control.h"
#include "infinite_games/popit/popit_letter.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt {

void register_popit(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<popit_control>();
    types.add<popit_bubble>();
    types.add<popit_letter>();
    types.add<popit_carpet>();
    engine.rooms().add({.name = "rm_game_popit",
                        .clear_color = make_color_rgb(255, 180, 120),
                        .setup = [] { game_room_init("popit_control", true); }});
}

}  // namespace lt
