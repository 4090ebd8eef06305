/*
 * Fits the shared word plate to the race with its own slot widths and empty-letter pictures;
 * plate_width runs the slot layout just to read its total.
 */
#include "infinite_games/race/race_word_plate.h"

#include "infinite_games/race/race_letter_widths.h"

namespace lt {

void race_word_plate::on_create() {
    // The base runs first, so the settings below have the last word.
    platformer_word_plate::on_create();
    owns_empty_pictures = false;
    shake_sound.clear();  // the settling letter sounds instead
}

double race_word_plate::plate_width() const {
    return lay_out_slots(word, [this](char c) { return slot_width(c); }).width;
}

double race_word_plate::slot_width(char c) const {
    return race_letter_width(c);
}

std::string race_word_plate::empty_slot_path(char c) const {
    return "infinite_games/race/letters/empty/" + std::string(1, c) + "_empty.png";
}

}  // namespace lt
