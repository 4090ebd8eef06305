/*
 * Makes the race known to the engine: it adds the race's entity types to the type registry and
 * then the room that starts it. It has to run before the room is entered.
 */
#include "infinite_games/race/race_registration.h"

#include "infinite_games/race/race_btn_horn.h"
#include "infinite_games/race/race_character.h"
#include "infinite_games/race/race_control.h"
#include "infinite_games/race/race_input.h"
#include "infinite_games/race/race_letter.h"
#include "infinite_games/race/race_obstacle.h"
#include "infinite_games/race/race_road.h"
#include "infinite_games/race/race_scenery.h"
#include "infinite_games/race/race_sky.h"
#include "infinite_games/race/race_word_plate.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt {

void register_race(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<race_control>();
    types.add<race_road>();
    types.add<race_grass>();
    types.add<race_sky>();
    types.add<race_object_on_road>();
    types.add<race_obstacle>();
    types.add<race_firetube>();
    types.add<race_sign>();
    types.add<race_bird>();
    types.add<race_creature>();
    types.add<race_character>();
    types.add<race_input>();
    types.add<race_btn_horn>();
    types.add<race_word_plate>();
    types.add<race_letter>();
    // The set-up names the controller by a string, which the compiler does not check against the
    // class, so a rename has to be made in both places.
    engine.rooms().add({.name = "rm_game_race",
                        .clear_color = make_color_rgb(169, 255, 254),
                        .setup = [] { game_room_init("race_control", true); }});
}

}  // namespace lt
