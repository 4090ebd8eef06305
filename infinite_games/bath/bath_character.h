#pragma once
// The character sitting in the tub, drawn only above the water. It holds the round's letter soap
// (its form and the soap itself, on the slots "symbol_soap_back" and "symbol_soap"), shown once
// it takes the soap from the shelf in the finale.

#include <string>

#include "platform/engine/entity.h"

namespace lt {

class bath_character : public Entity {
    LT_ENTITY(bath_character, Entity)

    std::string letter;  // the soap's letter
    bool finale_done = false;

    // Attaches the letter's soap pictures and rests in the water.
    void attach_soap(const std::string& soap_letter);

    void on_step() override;
    // 2: the finale.
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_animation_end() override;
    void on_draw() override;

private:
    void finale();
    void finish();  // the finale has played: the round ends
};

}  // namespace lt
