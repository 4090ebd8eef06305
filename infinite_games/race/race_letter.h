#pragma once
// A letter of the race's word standing on the road. When the rider reaches it (user event 15) it
// is taken: its sound and its name are heard, and it flares, grows, flies to its slot on the word
// plate (14) and settles there (13), moving as the props' flying letter does. Shown by user
// event 0 once the build has set `my_letter` and `my_pos`.

#include "letter_games/props/platformer_letter.h"

namespace lt {

class race_letter : public platformer_letter {
    LT_ENTITY(race_letter, platformer_letter)

    double picture_width = 0, picture_height = 0;

    void on_user_event(int n) override;

protected:
    int fly_event() const override { return 14; }
    int settle_event() const override { return 13; }
    bool raise_after_settling() const override { return false; }
};

}  // namespace lt
