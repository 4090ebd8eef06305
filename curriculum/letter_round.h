#pragma once

namespace lt {

// Advances the letter round from the current room: tracing, find the letter, bridge, platformer.
// After the platformer the round ends: the letter and its words count one more use, the letter is
// marked done, the next letter is saved as "last_letter" and made current, the round starts again
// in tracing and an interstitial is asked for. Nothing happens in any other room.
void next_game();

}  // namespace lt
