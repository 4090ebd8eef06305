#include "letter_games/tracing/tracing_item.h"

#include <cmath>

#include "letter_games/tracing/tracing_assets.h"
#include "letter_games/tracing/tracing_character.h"
#include "letter_games/tracing/tracing_controller.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/globals.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr double item_scale = 0.5;

}  // namespace

void tracing_item::on_create() {
    visible = false;
    snd("na_write_4");
    set_alarm(0, 2 * world().count<tracing_item>());
}

void tracing_item::on_alarm(int n) {
    if (n != 0) return;
    const tracing_controller* ctl = tracing_control();
    if (ctl) set_sprite(ctl->item_sprite);
    image_xscale = image_yscale = item_scale;
    if (SkeletonInstance* s = skeleton()) {
        s->set_skin(tracing_skin(g().current_letter));
        s->set_animation("action_1", false);
    }
    visible = true;
    spawned = true;
}

void tracing_item::on_end_step() {
    const tracing_character* c = tracing_walker();
    if (!c || c->current_item_number != my_number) return;
    if (std::hypot(c->x - x, c->y - y) <= pick_radius) on_user_event(1);
}

void tracing_item::on_animation_end() {
    const SkeletonInstance* s = skeleton();
    const std::string a = s ? s->animation() : "";
    if (a == "action_1") {
        skeleton()->set_animation("idle", true);
    } else if (a == "action_2") {
        destroy();
    }
}

void tracing_item::on_user_event(int n) {
    if (n != 1 || !spawned || collision) return;
    collision = true;
    if (SkeletonInstance* s = skeleton()) s->set_animation("action_2", false);
    snd("na_write_5");
    if (tracing_character* c = tracing_walker()) ++c->current_item_number;
    if (!skeleton()) destroy();
}

}  // namespace lt
