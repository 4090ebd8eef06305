#include "services/analytics/analytics.h"

#include "platform/runtime/engine.h"
#include "services/ads/mediation_iron.h"
#include "services/analytics/discovered_rooms.h"
#include "services/analytics/game_events.h"
#include "services/analytics/remote_config.h"
#include "shell/globals.h"

namespace lt {

void analytics::on_create() {
    persistent = true;
    set_alarm(1, seconds(10));
    set_alarm(3, seconds(10));
    set_alarm(2, seconds(60));
    discovered_struct = discovered_record();
    if (auto record = load_struct(discovered_file)) discovered_struct = std::move(*record);
}

void analytics::on_alarm(int n) {
    if (n == 1) {
        send_event("session");
        set_alarm(1, seconds(10));
    } else if (n == 2) {
        ++minutes;
        set_alarm(2, seconds(60));
    } else if (n == 3) {
        ++user_flow_timer;
        set_alarm(3, seconds(10));
    }
}

bool analytics::banner_visible() const {
    const auto* iron = world().first<mediation_iron>();
    return iron && iron->banner_visible;
}

void analytics::on_step() {
    ++_10sec_timer;
    if (_10sec_timer % seconds(10) == 0) send_event("10_counter", world().room());
    if (g().ad != 1 || !banner_visible()) return;
    if (++bunner_time < seconds(60)) return;
    bunner_time = 0;
    ++banner_minute;
    send_event("ads_counter", "banner_show_time", banner_minute);
    send_event("ads_counter", "banner_show_time", "tick");
}

void analytics::on_room_start() {
    const std::string& room = world().room();
    _10sec_timer = 0;
    user_flow_timer = 1;
    set_alarm(3, seconds(10));
    ++room_session_counter;
    send_event("funnel", room, "enter", minutes);
    nlohmann::json& rooms = discovered_struct["rooms"];
    if (!rooms.contains(room)) {
        rooms[room] = 1;
        save_struct(discovered_struct, discovered_file);
        send_event("discovered", room);
    }
}

void analytics::on_room_end() {
    const std::string& room = world().room();
    send_event("funnel", room, "end", minutes);
    send_event("user_flow", g().run_count, room_session_counter, room, user_flow_timer);
}

void analytics::before_inter() {
    ++inter_count;
    send_event("ads_counter", "before_inter", inter_count);
    const auto* rc = world().first<remote_config>();
    if (rc && rc->fetch)
        send_event("ads_counter", "before_inter", "tick", g().inter_timeout);
    else
        send_event("ads_counter", "before_inter", "tick", "default", g().inter_timeout);
}

void analytics::after_inter() {
    send_event("ads_counter", "after_inter", inter_count);
    send_event("ads_counter", "after_inter", "tick");
}

void analytics::before_banner() {
    ++banner_count;
    send_event("ads_counter", "before_banner", banner_count);
    send_event("ads_counter", "before_banner", "tick");
}

void analytics::after_banner() {
    send_event("ads_counter", "after_banner", banner_count);
    send_event("ads_counter", "after_banner", "tick");
}

void analytics::show_banner_t() {
    if (banner_count == 0) {
        ++banner_count;
        return;
    }
    send_event("ads_counter", "show_banner", banner_count);
    send_event("ads_counter", "show_banner", "tick");
}

void analytics::no_fill(const std::string& kind) {
    send_event("ads_counter", "no_fill", kind);
}

}  // namespace lt
