#include "curriculum/curriculum_registration.h"

#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"
#include "shell/view/setup_view.h"

namespace lt {

void register_curriculum(Engine& engine) {
    RoomRegistry& rooms = engine.rooms();
    rooms.add({.name = "rm_menu", .clear_color = make_color_rgb(135, 206, 250), .setup = [] {
                   game_room_init("", false);
               }});
    rooms.add({.name = "rm_menu_map", .clear_color = make_color_rgb(170, 225, 140), .setup = [] {
                   game_room_init("", true);
               }});
    rooms.add(
        {.name = "rm_langSel", .clear_color = make_color_rgb(200, 190, 245), .setup = setup_view});
}

}  // namespace lt
