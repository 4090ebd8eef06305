#include "curriculum/letter_round.h"

#include <string>

#include "curriculum/letter_progress.h"
#include "curriculum/use_counts.h"
#include "platform/runtime/engine.h"
#include "services/analytics/metrics.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/rooms/room_change.h"

namespace lt {

namespace {

void end_letter_round() {
    Globals& gl = g();
    decrease_letter_priority(gl.current_letter, true);
    metrics().metrics_level_enter_source = "letter_round";
    gl.progress.set(gl.current_letter, 1);
    const std::string next = get_next_letter(gl.current_letter);
    gl.progress.set("last_letter", next);
    gl.progress.save();
    gl.current_letter = next;
    room_goto_ext("rm_game_tracing");
    ask_hook(hooks().show_inter, "show_inter", false, false, no_entity, -1);
}

}  // namespace

void next_game() {
    const std::string& room = engine().world().room();
    if (room == "rm_game_tracing")
        room_goto_ext("rm_game_find_woods");
    else if (room == "rm_game_find_woods")
        room_goto_ext("rm_game_bridge");
    else if (room == "rm_game_bridge")
        room_goto_ext("rm_game_platformer");
    else if (room == "rm_game_platformer")
        end_letter_round();
}

}  // namespace lt
