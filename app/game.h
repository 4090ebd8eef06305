#pragma once
// The whole game: every subsystem's entity types and rooms, registered in one place.

namespace lt {

class Engine;

inline constexpr const char* first_room = "rm_start";

void register_game(Engine& engine);

}  // namespace lt
