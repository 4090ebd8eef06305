#include "shell/touch/btn.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/engine.h"
#include "shell/draw/safe_sprite.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/sound/snd.h"
#include "shell/touch/align_ui.h"

namespace lt {

void btn::on_left_press() {
    if (btn_frozen) return;
    if (btn_pos == 0) {
        if (btn_sound) snd("fx_button");
        btn_pos = btn_delta_pos;
        btn_start_scale_x = image_xscale;
        btn_start_scale_y = image_yscale;
        btn_end_scale_x = image_xscale * 0.95;
        btn_end_scale_y = image_yscale * 0.95;
        btn_frozen = true;
    }
    // Only buttons enabled now are locked, so that those disabled on purpose stay so afterwards.
    for (btn* other : world().all<btn>()) {
        if (other == this || !other->mt_enable) continue;
        other->mt_enable = false;
        disabled_.push_back(other->id());
    }
}

bool btn::advance_press() {
    btn_pos = std::min(btn_pos + btn_delta_pos, 1.0);
    // Ten steps of 0.1 add up to a hair below 1 in floating point.
    if (btn_pos >= 1 - 1e-9) btn_pos = 1;
    const double c = std::abs(2 * btn_pos - 1);
    image_xscale = btn_end_scale_x + (btn_start_scale_x - btn_end_scale_x) * c;
    image_yscale = btn_end_scale_y + (btn_start_scale_y - btn_end_scale_y) * c;
    if (btn_pos < 1) return false;
    btn_pos = 0;
    return true;
}

void btn::release_others() {
    for (EntityId id : disabled_)
        if (auto* other = world().get<btn>(id)) other->mt_enable = true;
    disabled_.clear();
}

void btn::on_step() {
    if (btn_pos == 0) return;
    if (!advance_press()) return;
    release_others();
    btn_frozen = false;
    world().perform(this, Event::user(btn_click_event));
}

void btn::on_room_start() {
    if (btn_auto_align) align_ui(*this, btn_align_type);
}

void btn::on_draw() {
    safe_draw_self(*this);
    safe_draw_sprite_ext(spr, 0, x + spr_disp.x * image_xscale, y + spr_disp.y * image_yscale,
                         spr_disp.xscale * image_xscale, spr_disp.yscale * image_yscale,
                         image_angle + spr_disp.angle, col, spr_disp.alpha * image_alpha);
}

void btn::on_destroy() {
    release_others();
    if (delete_spr) sprite_safe_delete(spr);
}

void btn_set_spr(btn& button, std::string_view frame, std::string_view icon, int color) {
    const std::string f(frame);
    if (SpriteId s = loadSprite("UI/buttons/" + f + ".png", "spr_btn_" + f)) button.set_sprite(s);
    if (!icon.empty()) {
        const std::string i(icon);
        button.spr = loadSprite("UI/icons/" + i + ".png", "spr_btnpic_" + i);
    }
    if (color != -1) button.col = color;
}

}  // namespace lt
