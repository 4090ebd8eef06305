#include "devtools/desktop/text_prompt.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/text/text_draw.h"

namespace lt {

void text_prompt(const std::string& question, const std::string& default_answer,
                 std::function<void(const std::string&)> answered) {
    auto* p = engine().world().create<dev_text_prompt>(0, 0, -10000);
    p->question = question;
    p->default_answer = default_answer;
    p->text = default_answer;
    p->answered = std::move(answered);
    engine().input().set_typed_text(default_answer);
}

void dev_text_prompt::on_step() {
    text = engine().input().typed_text();
}

void dev_text_prompt::on_key_press(int key) {
    if (key != keys::enter && key != keys::keypad_enter) return;
    text = engine().input().typed_text();
    const std::string answer = text.empty() ? default_answer : text;
    auto done = std::move(answered);
    destroy();
    if (done) done(answer);
}

void dev_text_prompt::on_draw_gui() {
    Gfx& gfx = engine().gfx();
    TextDrawer& t = engine().service<TextDrawer>();
    const double cx = gfx.gui_width() / 2, cy = gfx.gui_height() / 2;
    const std::string shown = question + "\n" + text + "|";
    const double w = std::max(300.0, t.text_width(shown)) + 20, h = t.text_height(shown) + 20;
    gfx.draw_rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, c_white, 1);
    gfx.draw_rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, c_black, 1, true);
    t.set_align(HAlign::Center, VAlign::Middle);
    t.draw_text(cx, cy, shown, c_black);
    t.set_align(HAlign::Left, VAlign::Top);
}

}  // namespace lt
