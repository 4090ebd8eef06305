#include "curriculum/letter_round.h"

#include <string>

#include "platform/runtime/engine.h"
#include "shell/rooms/room_change.h"

namespace lt {

void next_game() {
    const std::string& room = engine().world().room();
    if (room == "rm_game_tracing")
        room_goto_ext("rm_game_find_woods");
    else if (room == "rm_game_find_woods")
        room_goto_ext("rm_game_bridge");
    else if (room == "rm_game_bridge")
        room_goto_ext("rm_game_platformer");
    else if (room == "rm_game_platformer")
        room_goto_ext("rm_game_tracing");
}

}  // namespace lt
