#include "letter_games/props/toilet.h"

#include <utility>

#include "letter_games/props/props_assets.h"
#include "platform/skeleton/skeleton.h"
#include "shell/sound/snd.h"
#include "shell/view/g_background.h"

namespace lt {

void toilet::on_create() {
    open_depth = depth;
    close_depth = depth - 2;
}

std::string toilet::door_animation() const {
    const SkeletonInstance* s = skeleton();
    return s ? s->animation() : std::string();
}

void toilet::play(const char* animation, bool loop) {
    if (SkeletonInstance* s = skeleton()) s->set_animation(animation, loop);
}

void toilet::build() {
    disp_x = -1;
    disp_y = -34;
    depth = start_anim == anim_closed ? close_depth : open_depth;
    auto* b = world().create<g_background>(x, y, depth + 1);
    b->set_sprite(load_toilet_back());
    b->image_xscale = b->image_yscale = scale;
    back = b->id();
    image_xscale = image_yscale = scale;
    x += disp_x * scale;
    y += disp_y * scale;
    xstart += disp_x * scale;
    ystart += disp_y * scale;
    start_xscale_for_camera = start_yscale_for_camera = scale;
    set_sprite(load_toilet_door());
    play(start_anim.c_str(), true);
}

void toilet::on_user_event(int n) {
    if (n == 0) {
        build();
    } else if (n == 1 && door_animation() == anim_open) {
        depth = close_depth;
        play(anim_closing, false);
        snd("na_platformer_7");
    } else if (n == 2 && door_animation() == anim_closed) {
        play(anim_opening, false);
    }
}

void toilet::on_animation_end() {
    const std::string a = door_animation();
    if (a == anim_closing) {
        play(anim_closed, true);
    } else if (a == anim_opening) {
        play(anim_open, true);
        depth = open_depth;
    } else {
        return;
    }
    if (!callback_obj.valid()) return;
    const EntityId obj = std::exchange(callback_obj, no_entity);
    const int event = std::exchange(callback_event, -1);
    world().perform_user(obj, event);
}

void toilet::on_destroy() {
    world().destroy(back);
}

}  // namespace lt
