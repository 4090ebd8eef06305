#pragma once

namespace lt {

// Advances the letter round from the current room: tracing, find the letter, bridge, platformer,
// and after the platformer back to tracing. Nothing happens in any other room.
void next_game();

}  // namespace lt
