#pragma once
// The game's engine for fuzz programs whose readers log through it or read the game's state.

namespace lt {
class Engine;
}

namespace lt::fuzz {

// Made at first use: no video, the generated assets, its save folder in the scratch folder,
// every type and room registered, not started. Nothing is printed or kept from its log, so long
// runs stay flat.
Engine& game_engine();
// The same on a phone (Android), for readers of what a phone's platform services hand over.
Engine& phone_engine();

}  // namespace lt::fuzz
