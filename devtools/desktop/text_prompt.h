#pragma once
// Desktop builds: a small in-game text prompt (the platform has no system one). It shows a
// question over the screen with the typed answer, which starts as the default; Enter hands the
// answer (the default when left empty) to the callback and closes the prompt.

#include <functional>
#include <string>

#include "platform/engine/entity.h"

namespace lt {

class dev_text_prompt : public Entity {
    LT_ENTITY(dev_text_prompt, Entity)

    std::string question;
    std::string default_answer;
    std::string text;  // the answer typed so far
    std::function<void(const std::string&)> answered;

    void on_step() override;
    void on_key_press(int key) override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// Opens the prompt; `answered` runs once, from the frame Enter is pressed in.
void text_prompt(const std::string& question, const std::string& default_answer,
                 std::function<void(const std::string&)> answered);

}  // namespace lt
