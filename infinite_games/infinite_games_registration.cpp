#include "infinite_games/infinite_games_registration.h"

#include "infinite_games/popit/popit_registration.h"
#include "infinite_games/race/race_registration.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt {

void register_infinite_games(Engine& engine) {
    RoomRegistry& rooms = engine.rooms();
    struct GameRoom {
        const char* name;
        int color;
    };
    register_race(engine);
    for (const GameRoom& r : {GameRoom{"rm_game_assemble", make_color_rgb(250, 190, 210)},
                              GameRoom{"rm_game_bath", make_color_rgb(150, 220, 245)},
                              GameRoom{"rm_game_coloring_gallery", make_color_rgb(250, 240, 210)}})
        rooms.add(
            {.name = r.name, .clear_color = r.color, .setup = [] { game_room_init("", true); }});
    // The colouring picture room has a back button of its own instead of the home button.
    rooms.add({.name = "rm_game_coloring",
               .clear_color = make_color_rgb(250, 250, 250),
               .setup = [] { game_room_init("", false); }});
    register_popit(engine);
}

}  // namespace lt
