#pragma once
// The race's word plate at the top of the screen: the props' plate with the race's slot widths,
// its empty letters from the race's art (left to the room change to free) and a silent shake.

#include <string>

#include "letter_games/props/platformer_word_plate.h"

namespace lt {

class race_word_plate : public platformer_word_plate {
    LT_ENTITY(race_word_plate, platformer_word_plate)

    void on_create() override;

    // The plate's width once laid out.
    double plate_width() const;

protected:
    double slot_width(char c) const override;
    std::string empty_slot_path(char c) const override;
};

}  // namespace lt
