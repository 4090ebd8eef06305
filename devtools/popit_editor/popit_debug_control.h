#pragma once
// Desktop builds: the pop-it layout editor, made in the pop-it controller's place when Ctrl is
// held as a board starts. It shows a letter's domes as editor domes over its board, adds domes to
// part 0 or 1, asks for another letter, and writes the letter's layout into the project's layout
// file (and into the run's table, so the next board of that letter plays it).

#include <string>

#include "infinite_games/popit/popit_layout.h"
#include "platform/engine/entity.h"

namespace lt {

class popit_debug_control : public Entity {
    LT_ENTITY(popit_debug_control, Entity)

    std::string current_letter = "a";
    int current_part = 0;
    PopitLetterLayout bubbles;  // the layout loaded from the table

    void on_create() override;
    // 0 shows and loads `current_letter`; 1 removes the editor domes and loads again.
    void on_user_event(int n) override;
    void on_key_press(int key) override;
    // Esc (the desktop's back key) deselects every dome.
    void on_back_key() override;
    void on_draw() override {}

    // The editor domes as a layout: parts 0 .. the highest, domes by index.
    PopitLetterLayout layout() const;
    // Writes `layout()` as the letter's entry; false (logged) when nothing was written.
    bool write_layout();
};

}  // namespace lt
