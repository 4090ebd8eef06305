#include "shell/transitions/col_fader.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "shell/utils.h"

namespace lt {

void col_fader::on_create() {
    image_alpha = 0;
}

void col_fader::on_step() {
    if (fading_in) {
        if (image_alpha >= 1 - 1e-9) {
            fading_in = false;
            world().perform_user(target, target_ind);
        } else {
            image_alpha = std::min(image_alpha + spdf, 1.0);
        }
        return;
    }
    image_alpha -= spdh;
    if (image_alpha <= 1e-9) destroy();
}

void col_fader::on_draw() {
    const Rect v = engine().gfx().view();
    engine().gfx().draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, color, image_alpha);
}

col_fader* col_fade(EntityId target, int event, double fade_in, double fade_out, int color) {
    auto* f = ins_create<col_fader>(0, 0);
    if (!f) return nullptr;
    f->target = target;
    f->target_ind = event;
    f->spdf = fade_in;
    f->spdh = fade_out;
    f->color = color;
    return f;
}

}  // namespace lt
