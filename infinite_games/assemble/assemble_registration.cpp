/*
 * Adds the assemble game's entity types to the engine's registry and then its room, whose setup
 * names the controller to start with.
 */
#include "infinite_games/assemble/assemble_registration.h"

#include "infinite_games/assemble/assemble_character.h"
#include "infinite_games/assemble/assemble_cloud.h"
#include "infinite_games/assemble/assemble_control.h"
#include "infinite_games/assemble/assemble_letter.h"
#include "infinite_games/assemble/assemble_letter_empty.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt {

void register_assemble(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<assemble_control>();
    types.add<assemble_letter>();
    types.add<assemble_letter_empty>();
    types.add<assemble_cloud>();
    types.add<assemble_character>();
    // The controller is named here as text, so the compiler won't notice if the name and the class
    // drift apart.
    engine.rooms().add({.name = "rm_game_assemble",
                        .clear_color = make_color_rgb(150, 205, 255),
                        .setup = [] { game_room_init("assemble_control", true); }});
}

}  // namespace lt
