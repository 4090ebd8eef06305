#pragma once

namespace lt {

class Engine;

// Registers the rooms and entity types of the letter round's four games.
void register_letter_games(Engine& engine);

}  // namespace lt
