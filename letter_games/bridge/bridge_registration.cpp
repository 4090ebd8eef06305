#include "letter_games/bridge/bridge_registration.h"

#include "letter_games/bridge/bridge_character.h"
#include "letter_games/bridge/bridge_cloud.h"
#include "letter_games/bridge/bridge_controller.h"
#include "letter_games/bridge/bridge_placement.h"
#include "letter_games/bridge/bridge_wood.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt {

void register_bridge(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<bridge_controller>();
    types.add<bridge_placement>();
    types.add<bridge_wood>();
    types.add<bridge_character>();
    types.add<bridge_cloud>();
    engine.rooms().add({.name = "rm_game_bridge",
                        .clear_color = make_color_rgb(110, 200, 210),
                        .setup = [] { game_room_init("bridge_controller", true); }});
}

}  // namespace lt
