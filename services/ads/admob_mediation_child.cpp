#include "services/ads/admob_mediation_child.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/device/admob_service.h"
#include "platform/runtime/engine.h"
#include "services/ads/banner_glow.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/room_change.h"
#include "shell/utils.h"

namespace lt {
namespace {

AdMobService& sdk() {
    return engine().service<AdMobService>();
}

bool in_ads_list(const std::string& room) {
    const auto& rooms = g().ads_list;
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

struct Side {
    bool right, bottom;
};

// The rooms this adapter shows the banner in.
std::optional<Side> banner_side(const std::string& room) {
    if (room == "rm_game_tracing" || room == "rm_game_popit") return Side{false, true};
    if (room == "rm_game_find_woods" || room == "rm_game_bridge" || room == "rm_game_assemble")
        return Side{true, false};
    return std::nullopt;
}

// Three ad units from a comma-separated build setting; a short list repeats its last unit.
std::array<std::string, admob_mediation_child::tiers> units(const char* setting) {
    std::array<std::string, admob_mediation_child::tiers> out;
    std::stringstream in(setting);
    std::string unit;
    std::size_t n = 0;
    while (n < out.size() && std::getline(in, unit, ',')) out[n++] = unit;
    if (n == 0) logging(log_error, "admob: no ad units in the build settings");
    for (; n > 0 && n < out.size(); ++n) out[n] = out[n - 1];
    return out;
}

}  // namespace

void admob_mediation_child::on_create() {
    persistent = true;
    dlog("mediation type : admob");
    time_inter = false;
    int_load = false;
    const bool ios = engine().device().is_ios();
    inter_code = units(ios ? LT_ADMOB_INTER_UNITS_IOS : LT_ADMOB_INTER_UNITS);
    banner_code = units(ios ? LT_ADMOB_BANNER_UNITS_IOS : LT_ADMOB_BANNER_UNITS);
    cur_inter = cur_banner = 0;
    cb_obj = no_entity;
    cb_ev = -1;
    banner_time = seconds(30);
    b_width = sdk().banner_width();
    b_height = sdk().banner_height();
    sdk().initialise("", 0);
    set_alarm(10, seconds(5));
}

void admob_mediation_child::on_alarm(int n) {
    switch (n) {
        case 1:
            if (cur_banner >= tiers) cur_banner = 0;
            dlog("ADMOB  : load " + lvl_code[static_cast<std::size_t>(cur_banner)] + " banner");
            sdk().add_banner(banner_code[static_cast<std::size_t>(cur_banner)]);
            break;
        case mediation_place_banner_alarm:
            if (g().ad == 1) set_banner_position(world().room());
            break;
        case mediation_load_alarm:
            if (int_load) return;
            if (cur_inter >= tiers) cur_inter = 0;
            dlog("ADMOB  : load " + lvl_code[static_cast<std::size_t>(cur_inter)] + " inter");
            sdk().load_interstitial(inter_code[static_cast<std::size_t>(cur_inter)]);
            break;
        case 10:
            time_inter = true;
            break;
        default:
            break;
    }
}

void admob_mediation_child::on_async(const Message& m) {
    const std::optional<AdReport> r = ad_report(m, "admob");
    if (!r) return;
    const std::string& type = r->type;
    const std::string& action = r->action;
    const int sta = r->sta;
    if (type == "initialize" && action == "initialize") {
        set_alarm(1, 5);
        set_alarm(mediation_load_alarm, seconds(10));
    } else if (type == "inter" && action == "load") {
        int_load = sta == 1;
        if (int_load) {
            cur_inter = 0;
        } else {
            ++cur_inter;
            set_alarm(mediation_load_alarm, seconds(cur_inter >= tiers ? 15 : 5));
        }
    } else if (type == "inter" && ((action == "show" && sta == 0) || action == "close")) {
        // The one-shot callback runs here too, so a caller waiting on it is never left behind.
        run_callback();
        engine().audio().resume_all();
        time_inter = false;
        set_alarm(mediation_load_alarm, seconds(2));
        set_alarm(10, seconds(30));
        int_load = false;
    } else if (type == "banner" && action == "load") {
        if (sta == 1) {
            set_alarm(mediation_place_banner_alarm, 20);
            cur_banner = 0;
        } else {
            ++cur_banner;
            set_alarm(1, seconds(cur_banner >= tiers ? 15 : 3));
        }
    }
}

void admob_mediation_child::on_user_event(int n) {
    if (n == mediation_show_event) {
        if (g().ad != 1 || !time_inter) return;
        if (int_load) {
            engine().audio().pause_all();
            sdk().show_interstitial();
        } else {
            set_alarm(mediation_load_alarm, seconds(2));
        }
    } else if (n == mediation_hide_banner_event) {
        dlog("SET BANNER VIS 0");
        sdk().set_banner_visible(false);
    } else if (n == mediation_show_banner_event) {
        dlog("SET BANNER VIS 1");
        sdk().set_banner_visible(true);
    }
}

void admob_mediation_child::set_banner_position(const std::string& room) {
    const std::optional<Side> side = banner_side(room);
    if (!side) {
        world().perform(this, Event::user(mediation_hide_banner_event));
        return;
    }
    sdk().set_banner_visible(false);
    sdk().move_banner(side->right, side->bottom);
    if (alarm(1) < 0) set_alarm(1, banner_time);
    xx_pad = side->right ? g().display_w - b_width : 0;
    yy_pad = side->bottom ? g().display_h - b_height : 0;
    world().perform(this, Event::user(mediation_show_banner_event));
}

void admob_mediation_child::on_room_start() {
    const std::string& room = world().room();
    if (in_ads_list(room_pre) || !in_ads_list(room)) return;
    set_alarm(mediation_place_banner_alarm, 40);
}

void admob_mediation_child::on_room_end() {
    const std::string& room = world().room();
    if (room == rm_free_res) return;
    room_pre = room;
    if (in_ads_list(room) && in_ads_list(g().room_next_)) {
        if (g().ad == 1) set_banner_position(g().room_next_);
    } else {
        world().perform(this, Event::user(mediation_hide_banner_event));
    }
}

void admob_mediation_child::on_draw_gui() {
    if (!sdk().banner_on_display()) return;
    draw_banner_glow(xx_pad, yy_pad, b_width, b_height);
}

}  // namespace lt
