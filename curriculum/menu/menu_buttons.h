#pragma once
// The main menu's own buttons: play (the letter round of the next letter), the letter map, the
// settings gear behind the parental gate and the collection book.

#include "shell/touch/btn.h"

namespace lt {

class menu_btn_play : public btn {
    LT_ENTITY(menu_btn_play, btn)
    void on_create() override;
    void on_user_event(int n) override;
};

class menu_btn_map : public btn {
    LT_ENTITY(menu_btn_map, btn)
    void on_create() override;
    void on_user_event(int n) override;
};

// Its click opens the parental gate; user event 14 (the gate was passed) opens "settings2".
class menu_btn_settings : public btn {
    LT_ENTITY(menu_btn_settings, btn)
    void on_create() override;
    void on_user_event(int n) override;
};

// Placed by a room's layout only; its click just reports.
class menu_btn_collection : public btn {
    LT_ENTITY(menu_btn_collection, btn)
    void on_create() override;
    void on_user_event(int n) override;
};

// The letter the play button starts: the first open letter of the teaching order, or the
// current letter once every letter is done.
std::string menu_play_letter();

}  // namespace lt
