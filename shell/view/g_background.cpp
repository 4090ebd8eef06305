#include "shell/view/g_background.h"

#include <exception>

#include "platform/skeleton/skeleton.h"
#include "shell/draw/safe_sprite.h"
#include "shell/logging.h"

namespace lt {

void g_background::on_user_event(int n) {
    if (n != 0 || !image.valid()) return;
    // A broken picture or animation leaves the scenery without it; the game goes on.
    try {
        safe_sprite_index(*this, image);
        if (SkeletonInstance* sk = skeleton(); sk && !sk->set_animation(anim_name))
            dlog("g_background: the skeleton has no animation " + anim_name);
    } catch (const std::exception& e) {
        dlog(std::string("g_background: ") + e.what());
    }
}

void g_background::on_draw() {
    safe_draw_sprite_ext(back_image, 0, x, y, back_image_xscale, back_image_yscale, 0, c_white, 1);
    safe_draw_self(*this);
}

}  // namespace lt
