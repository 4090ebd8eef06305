#include "curriculum/language/btn_lang.h"

#include <cmath>

#include "curriculum/language/lang_control.h"
#include "curriculum/language/lang_packs.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "services/analytics/metrics.h"
#include "shell/draw/draw_guard.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/hooks.h"

namespace lt {
namespace {

constexpr double badge_dx = 80;
constexpr double halo_shift = 4;
constexpr double halo_speed = 0.06;

SpriteId cached(std::string_view name) {
    return engine().service<SpriteCache>().find(name);
}

}  // namespace

void btn_lang::on_create() {
    btn::on_create();
    btn_auto_align = false;
    btn_set_spr(*this, "btn_text_1");
}

void btn_lang::set_language_icon() {
    spr = loadSprite("UI/icons/language/" + locale + ".png", "spr_lang_pic_" + locale);
    col = c_white;
}

void btn_lang::on_left_press() {
    btn::on_left_press();
    g().auto_lang = false;
}

void btn_lang::on_user_event(int n) {
    if (n != btn_click_event) return;
    lang_control* control = world().first<lang_control>();
    if (!control) return;
    ez_send_event(control->metrics_root_arg, "language_choice", locale);
    if (!download) {
        metrica_flag("first_press_lang");
        g().current_mod = locale;
        world().perform(control, Event::user(lang_finish_event));
        return;
    }
    if (engine().device().online() && request_lang_download(locale)) {
        control->start_download_time = engine().clock().millis();
        control->pending_loc = locale;
        control->load = true;
        control->dl = 0;
        metrica_flag("first_press_lang");
        remove_lang_buttons();
        return;
    }
    call_hook(hooks().ins_dlg, "ins_dlg", "no_inet", false);
}

void btn_lang::draw_halo() {
    hl_alpha += halo_speed;
    if (hl_alpha > 2) hl_alpha -= 2;
    const double glow = std::abs(hl_alpha - 1);
    Gfx& gfx = engine().gfx();
    gfx.set_shader(gfx.shader("shd_colf"));
    for (const double dx : {halo_shift, -halo_shift})
        for (const double dy : {halo_shift, -halo_shift})
            safe_draw_sprite_ext(sprite(), image_index, x + dx, y + dy, image_xscale, image_yscale,
                                 image_angle, hl_color, glow);
    gfx.reset_shader();
}

void btn_lang::on_draw() {
    guarded_draw("btn_lang", [&] {
        if (blink) draw_halo();
        const bool greyed = !online && download;
        Gfx& gfx = engine().gfx();
        if (greyed) gfx.set_shader(gfx.shader("shd_desaturateL"));
        btn::on_draw();
        if (sel)
            safe_draw_sprite_ext(cached("spr_sel"), 0, x + badge_dx, y, image_xscale, image_yscale,
                                 0, c_white, 1);
        if (download)
            safe_draw_sprite_ext(cached("spr_download"), 0, x + badge_dx, y, image_xscale,
                                 image_yscale, 0, c_white, 1);
        if (greyed) safe_draw_sprite_ext(cached("wifi"), 0, x, y, 0.7, 0.7, 0, c_white, 1);
    });
}

}  // namespace lt
