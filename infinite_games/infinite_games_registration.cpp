#include "infinite_games/infinite_games_registration.h"

#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt {

void register_infinite_games(Engine& engine) {
    RoomRegistry& rooms = engine.rooms();
    auto with_home = [] { game_room_init("", true); };
    rooms.add(
        {.name = "rm_game_race", .clear_color = make_color_rgb(170, 190, 215), .setup = with_home});
    rooms.add({.name = "rm_game_assemble",
               .clear_color = make_color_rgb(250, 190, 210),
               .setup = with_home});
    rooms.add({.name = "rm_game_popit",
               .clear_color = make_color_rgb(255, 180, 120),
               .setup = with_home});
    rooms.add(
        {.name = "rm_game_bath", .clear_color = make_color_rgb(150, 220, 245), .setup = with_home});
    rooms.add({.name = "rm_game_coloring_gallery",
               .clear_color = make_color_rgb(250, 240, 210),
               .setup = with_home});
    // The colouring picture room has a back button of its own instead of the home button.
    rooms.add({.name = "rm_game_coloring",
               .clear_color = make_color_rgb(250, 250, 250),
               .setup = [] { game_room_init("", false); }});
}

}  // namespace lt
