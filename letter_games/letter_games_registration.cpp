#include "letter_games/letter_games_registration.h"

#include "letter_games/bridge/bridge_registration.h"
#include "letter_games/find_woods/find_woods_registration.h"
#include "letter_games/platformer/platformer_registration.h"
#include "letter_games/props/props_registration.h"
#include "letter_games/tracing/tracing_registration.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/view/setup_view.h"

namespace lt {

void register_letter_games(Engine& engine) {
    RoomRegistry& rooms = engine.rooms();
    const double* home = g().btnhome_pos;
    // The tracing room's own entities are placed in its layout; its controller joins there.
    rooms.add({.name = "rm_game_tracing",
               .clear_color = make_color_rgb(255, 218, 170),
               .layout = {{"btnHome", home[0], home[1], home[2]}},
               .setup = setup_view});
    register_props(engine);
    register_tracing(engine);
    register_find_woods(engine);
    register_bridge(engine);
    register_platformer(engine);
}

}  // namespace lt
