#pragma once
// A slot of the word row: the empty shape of the letter that belongs there.

#include "platform/engine/entity.h"

namespace lt {

class assemble_letter_empty : public Entity {
    LT_ENTITY(assemble_letter_empty, Entity)

    int position = 0;  // index in the word
    char my_letter = 0;
    bool occupied = false;  // a letter has been dropped on it
    double place_radius = 85;
    bool fade = false;
    double fade_speed = 0.1;

    void on_create() override;
    void on_step() override;
};

}  // namespace lt
