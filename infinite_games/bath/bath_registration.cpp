/*
 * Registers the bath's entity types and then its room with the engine.
 */
#include "infinite_games/bath/bath_registration.h"

#include "infinite_games/bath/bath_bubble.h"
#include "infinite_games/bath/bath_bubbles.h"
#include "infinite_games/bath/bath_character.h"
#include "infinite_games/bath/bath_controller.h"
#include "infinite_games/bath/bath_foam_bubble.h"
#include "infinite_games/bath/bath_item.h"
#include "infinite_games/bath/bath_soap.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt {

void register_bath(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<bath_controller>();
    types.add<bath_character>();
    types.add<bath_bubble>();
    types.add<bath_item>();
    types.add<bath_soap>();
    types.add<bath_bubbles>();
    types.add<bath_foam_bubble>();
    // The setup names the controller by a string, which the compiler can't check against the
    // class: a rename of bath_controller has to be repeated here. It runs when the room is set up,
    // not during registration.
    engine.rooms().add({.name = "rm_game_bath",
                        .clear_color = make_color_rgb(150, 220, 245),
                        .setup = [] { game_room_init("bath_controller", true); }});
}

}  // namespace lt
