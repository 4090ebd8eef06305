#include "services/ads/mediation_iron.h"

#include <algorithm>

#include "platform/device/ad_service.h"
#include "platform/runtime/engine.h"
#include "services/ads/banner.h"
#include "services/ads/banner_glow.h"
#include "services/analytics/analytics.h"
#include "services/promo/inter_promo_control.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/room_change.h"
#include "shell/utils.h"

namespace lt {
namespace {

AdService& sdk() {
    return engine().service<AdService>();
}

analytics* counters() {
    return engine().world().first<analytics>();
}

bool in_list(const std::vector<std::string>& rooms, const std::string& room) {
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

// The SDK's keys of this configuration (build settings, services/CMakeLists.txt).
AdService::InitArgs init_args() {
    if (engine().device().is_ios())
        return {LT_IRON_APP_KEY_IOS, 0, LT_IRON_KEY_1_IOS, LT_IRON_KEY_2_IOS, ""};
    return {LT_IRON_APP_KEY, 0, LT_IRON_KEY_1, LT_IRON_KEY_2, ""};
}

bool promo_showing() {
    const auto* promo = engine().world().first<InterPromo_control>();
    return promo && promo->shower;
}

}  // namespace

void mediation_iron::on_create() {
    persistent = true;
    dlog("mediation type : iron");
    time_inter = true;
    int_load = false;
    sdk().init(init_args());
    set_alarm(1, seconds(5));
    set_alarm(mediation_load_alarm, seconds(g().inter_timeout));
    cb_obj = no_entity;
    cb_ev = -1;
    xx_pad = 0;
    yy_pad = 0;
    b_width = sdk().banner_width();
    b_height = sdk().banner_height();
}

void mediation_iron::on_alarm(int n) {
    switch (n) {
        case 1:
            sdk().add_banner();
            break;
        case mediation_place_banner_alarm:
            if (g().ad != 1) return;
            if (!sdk().banner_loaded()) {
                if (alarm(1) < 0) set_alarm(1, 1);
                return;
            }
            set_banner_position(world().room());
            break;
        case mediation_load_alarm:
            if (!int_load) sdk().load_interstitial();
            break;
        case 10:
            time_inter = true;
            break;
        default:
            break;
    }
}

void mediation_iron::on_async(const Message& m) {
    const std::optional<AdReport> r = ad_report(m, "iron_source");
    if (!r) return;
    const std::string& type = r->type;
    const std::string& action = r->action;
    const int sta = r->sta;
    const bool online = engine().device().online();
    if (type == "inter") {
        if (action == "load") {
            int_load = sta == 1;
            if (!int_load) {
                set_alarm(mediation_load_alarm, seconds(15));
                if (online)
                    if (analytics* a = counters()) a->no_fill("inter");
            }
        } else if (action == "close" && sta == 1) {
            interstitial_ended(true);
        } else if (action == "show" && sta == 0) {
            interstitial_ended(false);
        }
    } else if (type == "ad_info") {
        if (message_text(m, "ad_format") == "banner")
            if (analytics* a = counters()) a->show_banner_t();
    } else if (type == "banner" && action == "load") {
        if (sta == 1) {
            set_alarm(mediation_place_banner_alarm, 10);
        } else {
            set_alarm(1, seconds(15));
            if (online)
                if (analytics* a = counters()) a->no_fill("banner");
        }
    }
}

void mediation_iron::interstitial_ended(bool closed) {
    if (closed)
        if (analytics* a = counters()) a->after_inter();
    run_callback();
    engine().audio().resume_all();
    time_inter = false;
    set_alarm(mediation_load_alarm, seconds(2));
    set_alarm(10, seconds(g().inter_timeout));
    int_load = false;
    if (closed && g().ad == 1 && in_list(g().ads_list, world().room()))
        set_banner_position(world().room());
}

void mediation_iron::on_user_event(int n) {
    if (n == mediation_show_event) {
        if (g().ad != 1 || !time_inter) return;
        if (int_load) {
            engine().audio().pause_all();
            if (analytics* a = counters()) a->before_inter();
            sdk().show_interstitial();
            return;
        }
        if (auto* promo = world().first<InterPromo_control>(); promo && promo->can_show)
            world().perform(promo, Event::user(2));
        set_alarm(mediation_load_alarm, seconds(3));
    } else if (n == mediation_hide_banner_event) {
        if (sdk().banner_visible())
            if (analytics* a = counters()) a->after_banner();
        sdk().set_banner_visible(false);
        banner_visible = false;
    } else if (n == mediation_show_banner_event) {
        if (!sdk().banner_visible())
            if (analytics* a = counters()) a->before_banner();
        sdk().set_banner_visible(true);
        banner_visible = true;
    }
}

void mediation_iron::set_banner_position(const std::string& room) {
    if (promo_showing()) return;
    const std::optional<BannerCorner> corner = banner_corner(room);
    if (!corner) {
        world().perform(this, Event::user(mediation_hide_banner_event));
        return;
    }
    // SDK codes: horizontal 1 right, 2 centre, 3 left; vertical 4 top, 5 bottom.
    sdk().set_banner_position(3 - corner->horizontal, corner->vertical == 0 ? 4 : 5);
    const double free_w = g().display_w - b_width, free_h = g().display_h - b_height;
    xx_pad = corner->horizontal == 2 ? free_w : corner->horizontal == 1 ? free_w / 2 : 0;
    yy_pad = corner->vertical == 2 ? free_h : 0;
    world().perform(this, Event::user(mediation_show_banner_event));
}

void mediation_iron::on_draw_gui() {
    if (!sdk().banner_on_display()) return;
    draw_banner_glow(xx_pad, yy_pad, b_width, b_height);
}

void mediation_iron::on_room_start() {
    const std::string& room = world().room();
    if (room != rm_free_res && in_list(g().ads_list, room))
        set_alarm(mediation_place_banner_alarm, 40);
}

void mediation_iron::on_room_end() {
    if (world().room() != rm_free_res)
        world().perform(this, Event::user(mediation_hide_banner_event));
}

}  // namespace lt
