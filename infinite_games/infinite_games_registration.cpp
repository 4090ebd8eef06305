#include "infinite_games/infinite_games_registration.h"

#include "infinite_games/assemble/assemble_registration.h"
#include "infinite_games/bath/bath_registration.h"
#include "infinite_games/popit/popit_registration.h"
#include "infinite_games/race/race_registration.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt {

void register_infinite_games(Engine& engine) {
    RoomRegistry& rooms = engine.rooms();
    register_race(engine);
    rooms.add({.name = "rm_game_coloring_gallery",
               .clear_color = make_color_rgb(250, 240, 210),
               .setup = [] { game_room_init("", true); }});
    register_assemble(engine);
    register_bath(engine);
    // The colouring picture room has a back button of its own instead of the home button.
    rooms.add({.name = "rm_game_coloring",
               .clear_color = make_color_rgb(250, 250, 250),
               .setup = [] { game_room_init("", false); }});
    register_popit(engine);
}

}  // namespace lt
