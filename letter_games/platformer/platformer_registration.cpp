/*
 * Enters the platformer's entity types in the engine's type registry and its room in the room
 * list. The room only stores a set-up function here, and the controller is created when that
 * function runs.
 */
#include "letter_games/platformer/platformer_registration.h"

#include "letter_games/platformer/platformer_character.h"
#include "letter_games/platformer/platformer_control.h"
#include "letter_games/platformer/platformer_input.h"
#include "letter_games/platformer/platformer_item.h"
#include "letter_games/platformer/platformer_platform.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt {

void register_platformer(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<platformer_control>();
    types.add<platformer_character>();
    types.add<platformer_input>();
    types.add<platformer_platform>();
    // The set-up names the controller by a string the compiler cannot check against the class, so
    // renaming platformer_control means changing this text as well.
    types.add<platformer_item>();
    // The set-up makes the home button and the controller.
    engine.rooms().add({.name = "rm_game_platformer",
                        .clear_color = make_color_rgb(255, 225, 120),
                        .setup = [] { game_room_init("platformer_control", true); }});
}

}  // namespace lt
