/*
 * Starts the slot invisible and fades it in, or out to destruction once `fade` is set.
 */
#include "infinite_games/assemble/assemble_letter_empty.h"

#include "infinite_games/assemble/assemble_fade.h"

namespace lt {

void assemble_letter_empty::on_create() {
    image_alpha = 0;
}

void assemble_letter_empty::on_step() {
    assemble_fade_step(*this, fade, fade_speed);
}

}  // namespace lt
