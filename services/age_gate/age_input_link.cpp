#include "services/age_gate/age_input_link.h"

#include "platform/runtime/engine.h"
#include "services/age_gate/age_gate_look.h"
#include "services/analytics/game_events.h"
#include "services/links/links.h"
#include "shell/draw/safe_sprite.h"
#include "shell/draw/text_sprite.h"

namespace lt {

void age_input_link::link_init(std::string_view text) {
    sprite_safe_delete(label_);
    label_ = text_sprite_align(_text_to_sprite(text, 20, 22, 300), align_start, align_centre);
    safe_sprite_index(*this, label_);
    back_ = age_gate_picture("link_back");
    if (back_ && !engine().service<SpriteCache>().is_gear(back_))
        engine().gfx().sprites().set_nine_slice(back_, 18, 18, 18, 18);
}

void age_input_link::on_draw() {
    Gfx& gfx = engine().gfx();
    const Sprite* label = gfx.sprites().get(label_);
    if (!label) return;
    // A dark pill behind the light label keeps it legible over any background.
    gfx.draw_sprite_nine(back_, 0, x - 12, y - label->height / 2.0 - 5, label->width + 24,
                         label->height + 10, c_white, image_alpha);
    safe_draw_sprite_ext(label_, 0, x, y, 1, 1, 0, age_link_blue, image_alpha);
}

void age_input_link::on_left_press() {
    if (md) return;
    md = true;
    send_event("ads_counter", "age_gate", "policy_link");
    engine().device().open_url(privacy_link());
}

void age_input_link::on_global_release() {
    md = false;
}

void age_input_link::on_destroy() {
    sprite_safe_delete(label_);
}

}  // namespace lt
