#include "curriculum/dialogs/dialog_table.h"

#include <algorithm>
#include <string>

#include "curriculum/dialogs/dialog_actions.h"
#include "curriculum/dialogs/dialog_layout.h"
#include "curriculum/dialogs/dlg.h"
#include "curriculum/dialogs/dlg_btn.h"
#include "curriculum/dialogs/dlg_widget.h"
#include "curriculum/language/lang_actions.h"
#include "curriculum/strings/string_table.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "services/links/btn_legal.h"
#include "shell/draw/text_sprite.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/logging.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/sound/sound_toggles.h"
#include "shell/transitions/screen_locker.h"

namespace lt {
namespace {

inline constexpr int dialog_text_col = 16423729;  // RGB 49, 155, 250

template <class T>
T& place(dlg& d, LayoutPos pos, double depth) {
    auto* w = engine().world().create<T>(pos.x, pos.y);
    w->depth = depth;
    d.own(*w);
    return *w;
}

dlg_btn& add_button(dlg& d, const char* ind, double depth, const char* frame, const char* icon,
                    std::function<void(dlg_btn&)> use) {
    auto& b = place<dlg_btn>(d, get_btn_pos(ind), depth);
    b.ind = ind;
    btn_set_spr(b, frame, icon, c_white);
    b.use = std::move(use);
    return b;
}

// A button labelled with a rendered text; `owned` labels are deleted with the button.
dlg_btn& add_label_button(dlg& d, const char* ind, double depth, const std::string& key,
                          const std::string& text, int size, int width,
                          std::function<void(dlg_btn&)> use, bool owned = true) {
    dlg_btn& b = add_button(d, ind, depth, "btn_text_1", "", std::move(use));
    b.spr = get_spr_text(key, text, size, width);
    b.delete_spr = owned;
    return b;
}

dlg_btn& add_icon_button(dlg& d, const char* ind, double depth, const char* icon,
                         std::function<void(dlg_btn&)> use) {
    return add_button(d, ind, depth, "btn_rect", icon, std::move(use));
}

void add_text(dlg& d, const char* ind, double depth, const std::string& key,
              const std::string& text, int size, int width) {
    auto& t = place<dlg_text>(d, get_text_pos(ind), depth);
    t.ind = ind;
    t.col = dialog_text_col;
    t.set_text(get_spr_text(key, text, size, width));
}

// A privacy or terms link; its screen holds it without asking the gate again (`first_enter`
// stays false).
template <class Link>
void add_link(dlg& d, const char* ind, double depth) {
    auto& link = place<Link>(d, get_btn_pos(ind), depth);
    link.btn_auto_align = false;
    link.image_blend = dialog_text_col;  // white would vanish on the light window
}

void add_pic(dlg& d, const char* ind, double depth, const char* path, const std::string& name) {
    auto& p = place<dlg_pic>(d, get_pic_pos(ind), depth);
    p.ind = ind;
    p.set_sprite(loadSprite(path, name));
}

// A link action of another layer, through its hook.
std::function<void(dlg_btn&)> through(const std::function<void()>& hook, const char* name) {
    return [&hook, name](dlg_btn&) { call_hook(hook, name); };
}

double switch_alpha(int on) {
    return std::clamp(static_cast<double>(on), 0.5, 1.0);
}

void no_inet(dlg& d) {
    d.image_xscale = 1.2;
    d.image_yscale = 0.9;
    add_text(d, "dlg_no_inet_text", d.depth - 2, "no_internet", get_loc_text("no_internet"), 30,
             400);
    add_pic(d, "dlg_no_inet_pic", d.depth - 3, "UI/dlg/spr_dlg5_6.png", "no_inet");
}

void exit_dialog(dlg& d) {
    d.image_xscale = d.image_yscale = 1;
    add_label_button(d, "dlg_exit_btn", d.depth - 1, "ok", get_loc_text("ok"), 36, 250,
                     yes_exit);
    add_text(d, "dlg_exit_text", d.depth - 2, "exit", get_loc_text("are_you_sure_quit"), 42, 500);
}

void rate_us(dlg& d) {
    d.image_xscale = 1.2;
    d.image_yscale = 1;
    add_label_button(d, "dlg_rate_us_btn_rate", d.depth - 1, "rate_us", get_loc_text("rate_us"),
                     26, 200, through(hooks().rate, "rate"));
    add_label_button(d, "dlg_rate_us_btn_feedback", d.depth - 1, "leave_feedback",
                     get_loc_text("leave_feedback"), 26, 400,
                     through(hooks().feedback, "feedback"));
    add_text(d, "dlg_rate_us_text", d.depth - 2, "like_rate",
             get_loc_text("like_game") + "\n" + get_loc_text("rate_it"), 32, 1000);
}

void start_lang(dlg& d) {
    d.image_xscale = d.image_yscale = 1.2;
    add_label_button(d, "dlg_start_lang_btn_retry", d.depth - 1, "retry", "retry download", 26,
                     200, [](dlg_btn&) { retry_download(); });
    add_label_button(d, "dlg_start_lang_btn_default_lang", d.depth - 1, "download_en",
                     "start en language", 26, 200, [](dlg_btn&) { def_lang(); });
    add_label_button(d, "dlg_start_lang_btn_chose_lang", d.depth - 1, "another_lang",
                     "select another language", 26, 200, [](dlg_btn&) { another_lang(); });
    add_text(d, "dlg_start_lang_text", d.depth - 2, "no_internet_2",
             get_loc_text("no_internet_2"), 32, 800);
    add_pic(d, "dlg_start_lang_pic", d.depth - 3, "UI/dlg/spr_dlg5_6.png", "no_inet");
    ez_send_event("logo", "language_load_error", "enter");
    d.metrics_for_close = std::vector<std::string>{"logo", "language_load_error", "exit"};
    // Only its buttons close it.
    d.create_close_btn = false;
    d.track_back_key = false;
    if (auto* l = engine().world().get<screen_locker>(d.locker)) l->obj = {};
}

void settings2(dlg& d) {
    d.image_xscale = d.image_yscale = 0.9;
    d.image_alpha = 0;
    add_pic(d, "dlg_settings2_pic1", d.depth - 1, "UI/dlg/window_0.png", "dlg_settings2_pic_1");
    add_pic(d, "dlg_settings2_pic2", d.depth - 1, "UI/dlg/window_1.png", "dlg_settings2_pic_2");
    const double buttons = d.depth - 2;
    dlg_btn& lang = add_label_button(d, "dlg_settings2_btn_lang", buttons, "lang_name",
                                     get_loc_text("lang_name"), 35, -1, go_to_target_room, false);
    lang.target_room = "rm_langSel";
    dlg_btn& sound = add_icon_button(d, "dlg_settings2_btn_sound", buttons, "sound",
                                     [](dlg_btn& b) { toggle_sound(&b); });
    sound.spr_disp.alpha = switch_alpha(g().sound);
    dlg_btn& music = add_icon_button(d, "dlg_settings2_btn_music", buttons, "music",
                                     [](dlg_btn& b) { toggle_music(&b); });
    music.spr_disp.alpha = switch_alpha(g().music);
    add_icon_button(d, "dlg_settings2_btn_other", buttons, "other_games",
                    through(hooks().other_games, "other_games"));
    // The dialog stands behind the parental gate already.
    add_link<btn_privacy>(d, "dlg_settings2_btn_privacy", buttons);
    add_link<btn_terms>(d, "dlg_settings2_btn_terms", buttons);
    // The close button mirrors the home button's corner.
    d.btn_close_pos = std::array<double, 2>{g().view_x2 - 67, g().view_y + 67};
    d.metrics_for_close = std::vector<std::string>{"settings", "exit"};
    logging(log_debug, "BTN CLOSE : " + to_text((*d.btn_close_pos)[0]) + ", " +
                           to_text((*d.btn_close_pos)[1]));
    logging(log_debug, "create_btn_close : " + to_text(d.create_close_btn));
}

}  // namespace

void get_dialog(dlg& d) {
    if (d.name == "no_inet") return no_inet(d);
    if (d.name == "exit") return exit_dialog(d);
    if (d.name == "rate_us") return rate_us(d);
    if (d.name == "start_lang") return start_lang(d);
    if (d.name == "settings2") return settings2(d);
    logging(log_warning, "get_dialog: no dialog \"" + d.name + "\"");
}

}  // namespace lt
