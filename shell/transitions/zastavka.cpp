#include "shell/transitions/zastavka.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/skeleton/skeleton.h"
#include "platform/text/text_draw.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/logging.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/transitions/screen_locker.h"

namespace lt {
namespace {

constexpr const char* level_done_font = "fnt_level_done";
constexpr double level_done_size = 80;  // room units

}  // namespace

void zastavka::on_create() {
    depth = -200;
    persistent = true;
    visible = true;
    // The banner hides while the splash runs.
    for (Entity* ads : world().all("mediation")) world().perform(ads, Event::user(0));
    auto* locker = world().create<screen_locker>(g().view_x, g().view_y);
    locker->persistent = true;
    locker->visible = false;
    my_screen_locker = locker->id();
    skeleton_sprite_ = load_animation(splash_skeleton);
    if (skeleton_sprite_)
        set_sprite(skeleton_sprite_);
    else
        logging(log_warning, std::string("zastavka: no skeleton ") + splash_skeleton);
    image_speed = 0;
    show_text = false;
    alpha = 0;
    const Gfx& gfx = engine().gfx();
    logging(log_debug, "scales : " + to_text(gfx.gui_width() / g().game_width) + " " +
                           to_text(gfx.gui_height() / g().game_height));
}

void zastavka::init() {
    if (show_text && world().count("mediation") > 0)
        show_text = ask_hook(hooks().inter_due, "inter_due", false);
    if (show_text) {
        set_alarm(2, seconds(2));
        image_alpha = 0;
        image_speed = 0;
    } else {
        start_letters();
    }
}

void zastavka::start_letters() {
    image_alpha = 1;
    image_speed = 1;
    if (SkeletonInstance* s = skeleton()) {
        s->set_animation("action", false);
        s->set_frame(0);
        image_index = 0;
    }
    set_alarm(0, splash_cover_frames);
    set_alarm(1, seconds(5));
}

void zastavka::on_alarm(int n) {
    if (n == 2) {
        start_letters();
    } else if (n == 0) {
        set_frame(splash_cover_jump);
        show_text = false;
        if (screen_cover_cb_event != -1)
            world().perform_user(screen_cover_cb_obj, screen_cover_cb_event);
    } else if (n == 1) {
        logging(log_warning, "timeout, destroying");
        destroy();
    }
}

void zastavka::on_animation_end() {
    if (image_speed == 0 || alarm(1) < 0) return;  // held, or still in the text phase
    if (anim_end_cb_event != -1) world().perform_user(anim_end_cb_obj, anim_end_cb_event);
    set_alarm(1, 0);
    destroy();
}

void zastavka::on_draw_gui() {
    Engine& e = engine();
    Gfx& gfx = e.gfx();
    const double gw = gfx.gui_width(), gh = gfx.gui_height();
    const double xs = gw / g().game_width, ys = gh / g().game_height;
    if (show_text) {
        alpha = std::min(alpha + 0.05, 0.8);
        gfx.draw_rect(0, 0, gw, gh, c_black, alpha);
        TextDrawer& text = e.service<TextDrawer>();
        const int size = static_cast<int>(std::lround(level_done_size * ys));
        if (!text.has_font(level_done_font) || last_font_size_ != size) {
            text.define_font(level_done_font, size, 5);
            last_font_size_ = size;
        }
        const std::string old_font = text.font();
        const HAlign old_h = text.halign();
        const VAlign old_v = text.valign();
        text.set_font(level_done_font);
        text.set_align(HAlign::Center, VAlign::Middle);
        text.draw_text(gw / 2, gh / 2, "Level done!", c_white);
        text.set_font(old_font);
        text.set_align(old_h, old_v);
    }
    SkeletonInstance* s = skeleton();
    if (!s || image_alpha <= 0) return;
    // Centred on where the game picture is shown.
    Rect app = gfx.app_rect();
    double cx = gw / 2, cy = gh / 2;
    if (app.w > 0 && app.h > 0)
        std::tie(cx, cy) = e.window_to_gui(app.x + app.w / 2, app.y + app.h / 2);
    s->draw(gfx, cx, cy, {xs, ys, 0, c_white, image_alpha});
}

void zastavka::on_destroy() {
    world().destroy(my_screen_locker);
    sprite_safe_delete(skeleton_sprite_);
}

bool create_zastavka(EntityId cover_obj, int cover_event, EntityId end_obj, int end_event,
                     bool show_text) {
    World& w = engine().world();
    if (w.exists<zastavka>()) return false;
    auto* z = w.create<zastavka>(0, 0);
    z->screen_cover_cb_obj = cover_obj;
    z->screen_cover_cb_event = cover_event;
    z->anim_end_cb_obj = end_obj;
    z->anim_end_cb_event = end_event;
    z->show_text = show_text;
    z->init();
    return true;
}

}  // namespace lt
