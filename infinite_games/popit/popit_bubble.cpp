#include "infinite_games/popit/popit_bubble.h"

#include <algorithm>

#include "infinite_games/popit/popit_assets.h"
#include "infinite_games/popit/popit_carpet.h"
#include "infinite_games/popit/popit_control.h"
#include "infinite_games/popit/popit_letter.h"
#include "platform/gfx/gfx.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/sound/snd.h"

namespace lt {

std::vector<popit_bubble*> popit_domes_in_order() {
    std::vector<popit_bubble*> domes = engine().world().all<popit_bubble>();
    std::stable_sort(domes.begin(), domes.end(), [](const popit_bubble* a, const popit_bubble* b) {
        return a->my_part != b->my_part ? a->my_part < b->my_part : a->ind < b->ind;
    });
    return domes;
}

void popit_bubble::on_create() {
    image_xscale = image_yscale = scale_max;
    start_depth = depth;
    action_depth = depth - 2;
}

void popit_bubble::on_user_event(int n) {
    if (n == 0) {
        set_sprite(load_popit_bubble());
        if (SkeletonInstance* s = skeleton()) {
            s->set_skin(my_skin);
            s->set_animation("blast_1", false);
            set_frame(0);
        }
        image_speed = 0;
    } else if (n == 1) {
        if (SkeletonInstance* s = skeleton()) s->set_animation("blast_2", false);
        image_speed = 1;
    }
}

void popit_bubble::on_left_press() {
    if (pressed || blown) return;
    World& w = world();
    int already = 0;
    for (const popit_bubble* d : w.all<popit_bubble>()) already += d->pressed ? 1 : 0;
    pressed = true;
    image_speed = 1;
    depth = action_depth - already;
    mt_enable = false;
    if (popit_letter* letter = w.first<popit_letter>()) w.perform(letter, Event::user(1));
    if (popit_control* ctl = w.first<popit_control>()) w.perform(ctl, Event::user(2));
    if (popit_carpet* carpet = w.first<popit_carpet>()) w.perform(carpet, Event::user(1));
    snd("na_pop_it_1");
}

void popit_bubble::on_animation_end() {
    const SkeletonInstance* s = skeleton();
    if (!s) return;
    image_speed = 0;
    set_frame(s->frame_count());
    if (s->animation() != "blast_1" || blown) return;
    depth = start_depth;
    blown = true;
    World& w = world();
    if (popit_control* ctl = w.first<popit_control>()) w.perform(ctl, Event::user(1));
}

void popit_bubble::on_draw() {
    safe_draw_self(*this);
    if (!g().is_debug_mode) return;
    Gfx& gfx = engine().gfx();
    for (const popit_bubble* other : world().all<popit_bubble>()) {
        if (other->my_part != my_part ||
            std::find(my_nodes.begin(), my_nodes.end(), other->ind) == my_nodes.end())
            continue;
        gfx.draw_line(x, y, other->x, other->y, 1, make_color_rgb(255, 0, 0), 1);
    }
}

}  // namespace lt
