#pragma once
// The normal way rooms change. room_goto_ext records the target in `room_next_`, ends the current
// room's entities at once (room end, then destroy; persistent ones stay), passes through
// `rm_free_res` (where the run-time art is freed) and enters the target behind a transition drawn
// from a frozen picture of the old screen (swap_room).

#include <string>
#include <string_view>

namespace lt {

// Transition types of a room change.
inline constexpr int transition_none = -1;  // no transition
inline constexpr int transition_fade = 0;   // 10-frame cross-fade (any other value but 1 too)
inline constexpr int transition_slide = 1;  // 25-frame slide

inline constexpr const char* rm_free_res = "rm_free_res";

void room_goto_ext(std::string_view room, int type = transition_fade, bool through_free_res = true);

// The common room set-up: fits the view, then creates the home button at `btnhome_pos` (unless
// `with_home` is false) and the room's controller at (-100, -100), depth 0 (when one is named).
void game_room_init(std::string_view controller = "", bool with_home = true);

}  // namespace lt
