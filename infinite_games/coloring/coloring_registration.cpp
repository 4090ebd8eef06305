/*
 * Makes the colouring game known to the engine: entity types first, then the two rooms, then the
 * hook that loads the saved progress. The rooms start their controllers by name, so the names
 * given to game_room_init() must stay equal to those of the registered types.
 */
#include "infinite_games/coloring/coloring_registration.h"

#include "infinite_games/coloring/coloring_buttons.h"
#include "infinite_games/coloring/coloring_gallery.h"
#include "infinite_games/coloring/coloring_hint.h"
#include "infinite_games/coloring/coloring_palette.h"
#include "infinite_games/coloring/coloring_progress.h"
#include "infinite_games/coloring/g15_coloring.h"
#include "infinite_games/coloring/g15_control.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/rooms/room_change.h"

namespace lt {

void register_coloring(Engine& e) {
    TypeRegistry& types = e.types();
    types.add<coloring_gallery_control>();
    types.add<coloring_gallery_btn>();
    types.add<coloring_gallery_nav_btn>();
    types.add<coloring_gallery_page_indicator>();
    types.add<g15_control>();
    types.add<g15_coloring>();
    types.add<g15_help_map>();
    types.add<g15_color_btn>();
    types.add<g15_progress>();
    types.add<btn_coloring>();
    types.add<g15_play_btn>();
    types.add<g15_next_btn>();
    types.add<g15_clean_btn>();
    types.add<coloring_btn_back>();
    RoomRegistry& rooms = e.rooms();
    rooms.add({.name = "rm_game_coloring_gallery",
               .clear_color = make_color_rgb(250, 240, 210),
               .setup = [] { game_room_init("coloring_gallery_control", true); }});
    rooms.add(
        {.name = "rm_game_coloring", .clear_color = make_color_rgb(255, 236, 180), .setup = [] {
             // The position is read when the setup runs, not at registration, so it is the value
             // in force when the room is set up.
             const double* home = g().btnhome_pos;
             engine().world().create<coloring_btn_back>(home[0], home[1], home[2]);
             game_room_init("g15_control", false);
         }});
    // Installed as a plain function, so the hook's caller needs no knowledge of this game.
    hooks().init_coloring_progress = init_coloring_progress;
}

}  // namespace lt
