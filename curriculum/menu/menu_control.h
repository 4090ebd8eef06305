#pragma once
// The main menu's controller: it places the play, map and settings buttons and the row of the
// endless games along the bottom, reports the entry and greets the child once per run.

#include <string>
#include <vector>

#include "platform/engine/entity.h"

namespace lt {

struct InfiniteGame {
    std::string room;
    std::string metrics_name;  // the analytics name of its button
};

class menu_control : public Entity {
    LT_ENTITY(menu_control, Entity)

    // The game row, left to right.
    std::vector<InfiniteGame> infinite_games{
        {"rm_game_bath", "soap_bubbles"},
        {"rm_game_popit", "popit"},
        {"rm_game_race", "scooter"},
        {"rm_game_platformer", "jumps"},
        {"rm_game_bridge", "bridge"},
        {"rm_game_assemble", "word_clouds"},
        {"rm_game_coloring_gallery", "coloring_menu"},
    };

    void on_create() override;
    // User event 0 builds the game row.
    void on_user_event(int n) override;
    void on_draw() override {}

private:
    void greet();
};

inline constexpr double menu_game_row_y = 490;

// The set-up of rm_menu: the age gate first when the ad SDK asked for the age, else the menu.
void rm_menu_setup();

}  // namespace lt
