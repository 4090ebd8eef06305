#include "letter_games/find_woods/find_woods_registration.h"

#include "letter_games/find_woods/wood.h"
#include "letter_games/find_woods/wood_controller.h"
#include "letter_games/find_woods/wood_entity.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt {

void register_find_woods(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<wood_controller>();
    types.add<wood>();
    types.add<wood_entity>();
    // The controller is placed in the room's layout; the set-up adds the home button.
    engine.rooms().add({.name = "rm_game_find_woods",
                        .clear_color = make_color_rgb(120, 190, 110),
                        .layout = {{"wood_controller", -100, -100, 0}},
                        .setup = [] { game_room_init("", true); }});
}

}  // namespace lt
