/*
 * Turns touches into click events and passes them on to the picture or its control as numbered
 * user events. The buttons hold no picture state: they look up the g15_coloring in the world
 * whenever they need it, and do without if there is none. The progress bar polls the same picture
 * and switches Play on and off as the progress crosses the threshold. Next and Play share the
 * pulse in step_pulse(), which replaces the plain scaling of the base step.
 */
#include "infinite_games/coloring/coloring_buttons.h"

#include <cmath>

#include "infinite_games/coloring/g15_coloring.h"
#include "infinite_games/coloring/g15_control.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "shell/draw/draw_guard.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/room_change.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr double click_reach = 50;
constexpr double pulse_step = 0.01, pulse_top = 0.1;

g15_coloring* picture() {
    return engine().world().first<g15_coloring>();
}

// Without a picture in the world, the name last chosen in the gallery stands in for its number.
std::string picture_group() {
    const g15_coloring* p = picture();
    return "picture_" + (p ? p->numb : g().cur_coloring);
}

}  // namespace

// ---- btn_coloring ----

void btn_coloring::on_create() {
    btn::on_create();
    btn_auto_align = false;
}

void btn_coloring::on_left_press() {
    if (md || !visible) return;
    md = true;
    press_x = mt_mouse_x;
    press_y = mt_mouse_y;
}

bool btn_coloring::released_near() const {
    return std::hypot(mt_mouse_x - press_x, mt_mouse_y - press_y) < click_reach;
}

// md is cleared whether or not the click counts, so dragging away and letting go cancels the
// press.
void btn_coloring::on_global_release() {
    if (md && released_near()) world().perform(this, Event::user(btn_click_event));
    md = false;
}

void btn_coloring::on_step() {
    image_xscale = image_yscale = md ? normal_scl * 0.9 : normal_scl;
}

void btn_coloring::on_room_end() {
    if (!world().room_persistent()) destroy();
}

void btn_coloring::stop_pulse() {
    pulse_up = true;
    pulse_cnt = 0;
    // At -1 neither branch of step_pulse() runs, so the button stays still until something sets
    // pulse_cd to 0 or more.
    pulse_cd = -1;
    scl_change = 0;
}

// Counts pulse_cd down to 0, then grows the scale by 0.01 a step up to 0.1 and back, about 10
// steps each way. After two such pulses it waits five seconds. While the button is inactive, the
// countdown and the pulse stand still where they are.
void btn_coloring::step_pulse() {
    if (active && pulse_cd > 0) {
        --pulse_cd;
    } else if (active && pulse_cd == 0) {
        scl_change += pulse_up ? pulse_step : -pulse_step;
        // Repeated additions of 0.01 may end a hair off 0.1 or 0, hence the tolerance and the
        // exact value set afterwards.
        if (pulse_up && scl_change >= pulse_top - 1e-9) {
            scl_change = pulse_top;
            pulse_up = false;
        } else if (!pulse_up && scl_change <= 1e-9) {
            scl_change = 0;
            pulse_up = true;
            if (++pulse_cnt >= 2) {
                pulse_cnt = 0;
                pulse_cd = seconds(5);
            }
        }
    }
    image_xscale = image_yscale = md ? normal_scl * 0.9 : normal_scl + scl_change;
}

void btn_coloring::on_draw() {
    guarded_draw("coloring button", [&] {
        Gfx& gfx = engine().gfx();
        if (!active) gfx.set_shader(gfx.shader("shd_desaturateL"));
        btn::on_draw();
    });
}

// ---- Play ----

void g15_play_btn::on_create() {
    btn_coloring::on_create();
    normal_scl = 0.5;
    btn_set_spr(*this, "btn_rect", "play", c_white);
    const g15_coloring* p = picture();
    active = p && progress_ready(p->progress());
    pulse_cd = seconds(2);
}

void g15_play_btn::show_icon(bool playing) {
    btn_set_spr(*this, "btn_rect", playing ? "stop" : "play", c_white);
}

void g15_play_btn::on_left_press() {
    if (!active || md || !visible) return;
    btn_coloring::on_left_press();
    // The event runs at the press, and the class's own release handler only clears md, so one
    // touch doesn't act twice. md also blocks another press until then.
    world().perform(this, Event::user(btn_click_event));
}

void g15_play_btn::on_user_event(int n) {
    if (n != btn_click_event) return;
    if (g15_coloring* p = picture()) {
        // Each tap on Play sets the hint alarm anew to its full time.
        p->set_alarm(1, seconds(coloring_hint_seconds));
        world().perform(p, Event::user(2));
    }
}

// ---- Next ----

void g15_next_btn::on_create() {
    btn_coloring::on_create();
    normal_scl = 0.5;
    btn_set_spr(*this, "btn_rect", "arrow", c_white);
    spr_disp.angle = 180;
    hide();
}

void g15_next_btn::hide() {
    visible = false;
    image_alpha = 0;
    active = false;
    md = false;
}

// Once something makes the button visible, it fades in over ten steps, and only then does it
// become active and start to pulse, five steps later. Taps don't wait for that: the press and the
// click event check visible, not active.
void g15_next_btn::on_step() {
    if (visible && image_alpha < 1) {
        image_alpha = std::min(1.0, image_alpha + 0.1);
        if (image_alpha >= 1 - 1e-9) {
            image_alpha = 1;
            active = true;
            pulse_cd = 5;
        }
    }
    step_pulse();
}

void g15_next_btn::on_user_event(int n) {
    if (n != btn_click_event || !visible) return;
    ez_send_event("coloring_menu", picture_group(), "6_tap_next");
    if (auto* control = world().first<g15_control>()) world().perform(control, Event::user(1));
}

// ---- clean ----

void g15_clean_btn::on_create() {
    btn_coloring::on_create();
    normal_scl = 0.5;
    btn_set_spr(*this, "btn_rect", "cross_big", c_white);
    const g15_coloring* p = picture();
    active = p && p->slots_tap_cnt > 0;
}

void g15_clean_btn::on_left_press() {
    if (!active) return;
    btn_coloring::on_left_press();
    tap_cnt = 0;
    ez_send_event("coloring_menu", picture_group(), "8_tap_clean");
}

void g15_clean_btn::on_global_release() {
    // A hold can undo the last region and switch the button off while the finger is still down;
    // this release then has to drop the press without another click.
    if (!active) {
        md = false;
        return;
    }
    btn_coloring::on_global_release();
}

void g15_clean_btn::on_step() {
    if (md && active) {
        ++tap_cnt;
        // Held undo begins at step 16 and repeats at 20, 24, 28 and so on.
        if (tap_cnt > 15 && tap_cnt % 4 == 0) world().perform(this, Event::user(btn_click_event));
    }
    btn_coloring::on_step();
}

void g15_clean_btn::on_user_event(int n) {
    if (n != btn_click_event) return;
    g15_coloring* p = picture();
    if (!p) return;
    Audio& audio = engine().audio();
    // A short tap cuts off the running sound and starts its own. Held undo comes every four steps,
    // so it starts the long sound only when nothing is playing, or it would restart over and over.
    if (tap_cnt <= 15) {
        audio.stop(p->cur_sound);
        p->cur_sound = snd(p->snd_cleaning);
    } else if (!audio.is_playing(p->cur_sound)) {
        p->cur_sound = snd(p->snd_cleaning_long);
    }
    world().perform(p, Event::user(4));
    // Read after event 4, since that undo may have removed the last region.
    if (p->slots_tap_cnt == 0) active = false;
}

// ---- back ----

void coloring_btn_back::on_create() {
    btn::on_create();
    track_back_key = true;
    btn_set_spr(*this, "btn_rect", "arrow");
}

void coloring_btn_back::on_back_key() {
    if (!btn_frozen) world().perform(this, Event::user(btn_click_event));
}

void coloring_btn_back::on_user_event(int n) {
    if (n != btn_click_event) return;
    ez_send_event("coloring_menu", picture_group(), "7_tap_back");
    room_goto_ext("rm_game_coloring_gallery");
}

// ---- progress bar ----

void g15_progress::on_create() {
    bg_sprite =
        loadSprite("infinite_games/coloring/spr_progress_bg.png", "spr_coloring_progress_bg");
    bar_sprite = loadSprite("infinite_games/coloring/spr_progress.png", "spr_coloring_progress");
    const g15_coloring* p = picture();
    need_progress = p ? p->progress() : 0;
    // Starts level with the picture, so a half-finished one opens with its bar already there
    // instead of growing from zero.
    shown = need_progress;
}

void g15_progress::recompute() {
    const g15_coloring* p = picture();
    const double now = p ? p->progress() : 0;
    // Play's state is touched only when the progress changes; its first state comes from its own
    // on_create().
    if (now == need_progress) return;
    need_progress = now;
    const bool ready = progress_ready(need_progress);
    if (auto* play = world().first<g15_play_btn>()) play->active = ready;
    logging(log_debug, ready ? "active = true" : "active = false");
}

// The bar rises by at most 0.004 a step, so going from 0.5 to 0.6 takes about 25 steps, while an
// undo drops it at once.
void g15_progress::on_step() {
    recompute();
    if (shown < need_progress)
        shown = std::min(need_progress, shown + 0.004);
    else
        shown = need_progress;
}

void g15_progress::on_user_event(int n) {
    if (n == 1) recompute();
}

void g15_progress::on_draw() {
    safe_draw_sprite(bg_sprite, 0, x, y);
    const Sprite* bar = engine().gfx().sprites().get(bar_sprite);
    if (!bar || shown <= 0) return;
    // Crops the bar instead of squeezing it: at 0.25 a bar 400 wide shows its left 100 units, and
    // its left edge stays put because x and y are the centre of the full bar.
    safe_draw_sprite_part(bar_sprite, 0, 0, 0, bar->width * shown, bar->height,
                          x - bar->width / 2.0, y - bar->height / 2.0);
}

}  // namespace lt
