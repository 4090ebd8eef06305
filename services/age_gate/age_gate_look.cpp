#include "services/age_gate/age_gate_look.h"

#include <string>

#include "platform/runtime/engine.h"
#include "platform/text/text_draw.h"
#include "platform/text/text_layout.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

SpriteId age_gate_picture(std::string_view name) {
    const std::string n(name);
    return loadSprite("UI/age_gate/" + n + ".png", "spr_age_gate_" + n);
}

void draw_age_text(double x, double y, std::string_view text, int color) {
    TextDrawer& td = engine().service<TextDrawer>();
    if (!td.has_font(fnt_age)) td.define_font(fnt_age, 64, text_style::bold | text_style::centred);
    td.set_font(fnt_age);
    td.set_align(HAlign::Center, VAlign::Middle);
    td.draw_text(x, y, text, color);
    td.set_align(HAlign::Left, VAlign::Top);
}

int year_of_age(int age) {
    return engine().clock().now().year - age;
}

}  // namespace lt
