#include "curriculum/language/lang_control.h"

#include <algorithm>
#include <cmath>

#include "curriculum/language/btn_lang.h"
#include "curriculum/language/lang_packs.h"
#include "platform/device/voice_packs.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "services/analytics/metrics.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/logging.h"
#include "shell/rooms/room_change.h"
#include "shell/settings/settings.h"
#include "shell/touch/layout.h"
#include "shell/utils.h"

namespace lt {
namespace {

constexpr int poll_alarm = 0;
constexpr double bar_x = 512, bar_y = 288;
// A tap's download can be cancelled only after this long, so that the tap's own finger does not.
constexpr double cancel_after_ms = 200;
// A service that lists the same names for ever is not walked past this.
constexpr int max_listing = 64;

void load_room_pictures(const std::vector<std::string>& langs) {
    loadSprite("UI/icons/spr_no_wifi.png", "wifi");
    loadSprite("UI/icons/spr_check.png", "spr_sel");
    loadSprite("UI/icons/spr_download.png", "spr_download");
    loadSprite("UI/progress_bar/bar_full.png", "spr_progress_front");
    loadSprite("UI/progress_bar/bar_base.png", "spr_progress_back");
    for (const std::string& code : langs)
        loadSprite("UI/icons/language/" + code + ".png", "spr_lang_pic_" + code);
}

double number_or_zero(const Message& m, const char* key) {
    return m.contains(key) && m[key].is_number() ? m[key].get<double>() : 0;
}

bool contains(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

void remove_lang_buttons() {
    for (btn_lang* b : engine().world().all<btn_lang>()) b->destroy();
}

bool lang_control::offers(const std::string& code) const {
    return contains(lang_list, code);
}

void lang_control::on_create() {
    Globals& gl = g();
    VoicePacks& packs = engine().service<VoicePacks>();
    std::string name = packs.find_start("./voice/");
    for (int n = 0; !name.empty() && n < max_listing; ++n) {
        if (contains(gl.lang_list, name) && !offers(name)) lang_list.push_back(name);
        name = packs.find_next();
    }
    if (!offers("en")) lang_list.push_back("en");

    load_room_pictures(lang_list);
    build_buttons();
    set_alarm(poll_alarm, seconds(5));

    if (gl.current_mod == "XX") {
        const std::string device = device_lang();
        if (engine().device().online()) {
            if (offers(device) && request_lang_download(device)) {
                pending_loc = device;
                load = true;
                gl.auto_lang = true;
                remove_lang_buttons();
            }
        } else {
            pending_loc = device;
            if (offers(device)) {
                metrica_flag("first_no_inet");
                call_hook(hooks().ins_dlg, "ins_dlg", "start_lang", false);
            }
        }
    }
    if (gl.update_lang) {
        engine().log().debug_output("update lang = voice/" + gl.current_mod);
        if (request_lang_download(gl.current_mod)) {
            pending_loc = gl.current_mod;
            load = true;
            remove_lang_buttons();
        }
    }
    if (gl.current_mod == "XX" || gl.update_lang) {
        metrics_root_arg = "logo";
    } else {
        metrics_root_arg = "settings";
        world().perform(this, Event::user(lang_enter_event));
    }
}

void lang_control::on_alarm(int n) {
    if (n != poll_alarm) return;
    const bool online = engine().device().online();
    for (btn_lang* b : world().all<btn_lang>()) b->online = online;
    set_alarm(poll_alarm, seconds(5));
}

void lang_control::on_user_event(int n) {
    switch (n) {
        case lang_build_event:
            build_buttons();
            break;
        case lang_finish_event:
            finish();
            break;
        case lang_back_event:
            back();
            break;
        case lang_enter_event:
            if (metrics_enter_sent) break;
            metrics_enter_sent = true;
            ez_send_event(metrics_root_arg, "language_choice", "enter");
            break;
        default:
            break;
    }
}

void lang_control::build_buttons() {
    World& w = world();
    if (w.count<btn_lang>() > 0) return;
    const Globals& gl = g();
    const bool first_start = gl.current_mod == "XX";
    const std::string suggested = first_start ? device_lang() : std::string();

    std::vector<std::string> order;
    std::vector<std::string> ready;
    auto place = [&](const std::string& code) {
        if (!contains(order, code)) order.push_back(code);
    };
    for (const std::string& code : lang_list)
        if (lang_built_in(code) || lang_pack_ready(code)) ready.push_back(code);
    place(first_start ? (offers(suggested) ? suggested : "en") : gl.current_mod);
    for (const std::string& code : ready) place(code);
    for (const std::string& code : lang_list) place(code);

    const int count = static_cast<int>(order.size());
    const int rows = (count + 2) / 3;
    const std::vector<GridPoint> cells = pos_in_rect(20, 100, 1004, 550, 3, rows, true);
    const bool online = engine().device().online();
    for (int i = 0; i < count; ++i) {
        const std::string& code = order[static_cast<std::size_t>(i)];
        auto* b = w.create<btn_lang>(cells[static_cast<std::size_t>(i)].x,
                                     cells[static_cast<std::size_t>(i)].y, -1);
        b->locale = code;
        b->online = online;
        b->sel = code == gl.current_mod;
        b->blink = first_start && code == suggested;
        b->download = !(lang_built_in(code) || contains(ready, code));
        b->set_language_icon();
    }
}

void lang_control::finish() {
    set_setting();
    room_goto_ext("rm_menu");
}

void lang_control::back() {
    if (load) {
        const double now = engine().clock().millis();
        const bool tap_settled =
            start_download_time < 0 || now - start_download_time > cancel_after_ms;
        if (g().update_lang || !tap_settled) return;
        engine().service<VoicePacks>().cancel();
        load = false;
        dl_size = 100;
        dl = 0;
        build_buttons();
        return;
    }
    if (g().current_mod != "XX") room_goto_ext("rm_menu");
}

void lang_control::on_async(const Message& m) {
    if (message_id(m) != "remote_assets") return;
    const Message& status = m.contains("status") ? m["status"] : Message();
    if (status == "download") {
        dl_size = number_or_zero(m, "total_size");
        dl = number_or_zero(m, "downloaded_size");
    } else if (status == "complete") {
        Globals& gl = g();
        if (gl.auto_lang) metrica_flag("first_auto");
        metrica_flag("first_success_lang");
        if (!load) return;
        gl.auto_lang = false;
        gl.update_lang = false;
        gl.current_mod = pending_loc;
        dl = 0;
        load = false;
        finish();
    } else if (status == "error") {
        download_failed();
    } else if (status == "cancel") {
        logging(log_info, "cancel lang download");
    }
}

void lang_control::download_failed() {
    dl = 0;
    load = false;
    build_buttons();
    const Globals& gl = g();
    const bool first_start = gl.current_mod == "XX";
    if (!first_start && !gl.update_lang) {
        call_hook(hooks().ins_dlg, "ins_dlg", "no_inet", false);
        return;
    }
    // The platform's own report of the language, not normalised.
    if (!offers(engine().device().language())) return;
    if (first_start) metrica_flag("first_no_inet");
    call_hook(hooks().ins_dlg, "ins_dlg", "start_lang", false);
    network_toast();
}

void lang_control::on_draw() {
    if (!load) return;
    SpriteCache& cache = engine().service<SpriteCache>();
    const SpriteId back = cache.find("spr_progress_back");
    const SpriteId front = cache.find("spr_progress_front");
    safe_draw_sprite(back, 0, bar_x, bar_y);
    const Sprite* b = engine().gfx().sprites().get(back);
    const Sprite* f = engine().gfx().sprites().get(front);
    if (!b || !f) return;
    const double part = dl_size > 0 && std::isfinite(dl) ? std::clamp(dl / dl_size, 0.0, 1.0) : 0;
    const double width = std::min<double>(b->width * part, f->width);
    safe_draw_sprite_part(front, 0, 0, 0, width, f->height, bar_x - f->xorigin, bar_y - f->yorigin);
}

void lang_control::on_room_end() {
    if (metrics_enter_sent) ez_send_event(metrics_root_arg, "language_choice", "exit");
}

}  // namespace lt
