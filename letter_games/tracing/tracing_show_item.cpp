#include "letter_games/tracing/tracing_show_item.h"

#include "letter_games/tracing/tracing_assets.h"
#include "letter_games/tracing/tracing_controller.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/draw/safe_sprite.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr double fade_step = 0.05;

}  // namespace

void tracing_show_item::on_create() {
    set_sprite(load_tracing_glow());
    if (SkeletonInstance* s = skeleton()) s->set_animation("show", false);
    snd("na_write_2");
}

void tracing_show_item::on_step() {
    if (!fading) return;
    image_alpha -= fade_step;
    if (image_alpha <= 0) destroy();
}

void tracing_show_item::on_animation_end() {
    SkeletonInstance* s = skeleton();
    if (!s) return;
    const std::string a = s->animation();
    if (a == "show") {
        s->set_animation("idle", false);
        if (const tracing_controller* ctl = tracing_control())
            snd_lfplay("g_word_" + ctl->item_name);
    } else if (a == "idle") {
        fading = true;
    }
}

void tracing_show_item::on_draw() {
    draw_self();
    const tracing_controller* ctl = tracing_control();
    if (!ctl) return;
    double scale = 1;
    if (const SkeletonInstance* s = skeleton(); s && s->animation() == "show" && s->frame_count() > 0)
        scale = s->frame() / s->frame_count();
    safe_draw_sprite_ext(ctl->item_big_sprite, 0, x, y, scale, scale, 0, c_white, image_alpha);
}

void tracing_show_item::on_destroy() {
    if (tracing_controller* ctl = tracing_control()) ctl->spawn_symbol = true;
}

}  // namespace lt
