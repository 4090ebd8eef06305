#pragma once
// A tile of the letter map: the letter in its blank picture, or in its cleared picture once the
// letter's round is done; its click starts that letter's round. Desktop builds: Tab switches the
// layout mode of every tile, in which a press drags the tile (snapping to the rows and columns
// of the others) instead of clicking it.

#include <string>

#include "shell/touch/btn.h"

namespace lt {

class menu_map_letter : public btn {
    LT_ENTITY(menu_map_letter, btn)

    std::string my_char = "a";
    bool stage_cleared = false;  // the letter's round is done
    bool dev_mode = false;       // layout mode

    void on_create() override;
    // User event 0 sets the tile up for `my_char`; 15 is the click.
    void on_user_event(int n) override;
    void on_left_press() override;
    void on_global_release() override;
    void on_step() override;
    void on_key_press(int key) override;

private:
    // The room a click enters: the tracing game, or on desktop builds the game of the held
    // keypad key 1, 2 or 3.
    std::string target_room() const;
    void follow_touch();
};

inline constexpr int menu_map_layout_tint = 32768;  // RGB 0, 128, 0

}  // namespace lt
