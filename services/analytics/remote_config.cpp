#include "services/analytics/remote_config.h"

#include <algorithm>

#include "platform/device/remote_config_service.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "services/analytics/metrics.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/utils.h"

namespace lt {

std::string remote_defaults_text() {
    std::string text = "enable_metrica;[];";
    bool first = true;
    for (const auto& [key, value] : metrics().remote.entries()) {
        text += (first ? "" : ";") + key + ";" + to_text(value);
        first = false;
    }
    return text;
}

double inter_timeout_seconds(double remote_value) {
    return std::clamp(5 * remote_value + 5, 10.0, 40.0);
}

void remote_config::on_create() {
    persistent = true;
    fetch = false;
    metrics().remote = RemoteRecord();
    world().perform(this, Event::user(0));
}

void remote_config::on_user_event(int n) {
    if (n != 0) return;
    dlog("remote config defaults :", metrics().remote.to_json().dump());
    engine().service<RemoteConfigService>().init(remote_defaults_text());
    set_alarm(0, 1);
}

void remote_config::on_alarm(int n) {
    if (n == 0) apply();
}

void remote_config::apply() {
    const RemoteConfigService& service = engine().service<RemoteConfigService>();
    Metrics& m = metrics();
    Globals& gl = g();
    if (fetch) dlog("remote config fetch success");
    const std::string list = service.text("enable_metrica").value_or("");
    engine().log().debug_output("enable_metrica: " + list);
    const auto parsed = nlohmann::json::parse(list, nullptr, false);
    m.allowed_metrica_folders.clear();
    if (parsed.is_array()) {
        for (const auto& name : parsed)
            if (name.is_string()) m.allowed_metrica_folders.push_back(name.get<std::string>());
    } else {
        engine().log().debug_output(
            "Error parsing 'enable_metrica' json. Defaulting to empty array.");
    }

    // A copy: the record is written while its keys are walked.
    const auto entries = m.remote.entries();
    for (const auto& [key, stored] : entries) {
        const std::optional<double> value = service.number(key);
        if (!value) continue;
        const std::string name = key == "inter_timeout" ? "abtest_" + key : key;
        send_event("Received_remote", name, *value);
        if (gl.run_count == 1) {
            if (fetch)
                send_event("Received_remote_first_launch", name, *value);
            else
                send_event("Received_remote_first_launch", name, "default", *value);
        }
        const double real = f_real(*value);
        m.remote.set(key, real);
        if (key == "inter_timeout") gl.inter_timeout = inter_timeout_seconds(real);
    }
    dlog(m.remote.to_json().dump());
    gl.remote_init = true;
}

void remote_config::on_async(const Message& m) {
    if (message_id(m) != "remote_config") return;
    if (m.contains("fetch") && safe_real(m["fetch"]) != 0) {
        fetch = true;
        set_alarm(0, 1);
    } else {
        logging(log_warning, "remote config fetch error, defaults loaded");
    }
}

std::optional<double> remote_config::remote_send_event(std::string_view key) {
    const std::optional<double> value = engine().service<RemoteConfigService>().number(key);
    if (value) send_event("Received_remote", key, *value);
    return value;
}

}  // namespace lt
