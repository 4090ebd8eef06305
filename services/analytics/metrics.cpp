#include "services/analytics/metrics.h"

#include <algorithm>
#include <cctype>

#include "shell/globals.h"
#include "shell/utils.h"

namespace lt {

RemoteRecord::RemoteRecord()
    : entries_{{"exit_1st_session_rateus", 0}, {"startup_rateus", 1}, {"inter_timeout", 5}} {}

double RemoteRecord::get(std::string_view key, double fallback) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return v;
    return fallback;
}

void RemoteRecord::set(std::string_view key, double value) {
    for (auto& [k, v] : entries_)
        if (k == key) {
            v = value;
            return;
        }
    entries_.emplace_back(std::string(key), value);
}

nlohmann::ordered_json RemoteRecord::to_json() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [k, v] : entries_) out[k] = v;
    return out;
}

Metrics& metrics() {
    return engine().service<Metrics>();
}

nlohmann::json metrica_defaults() {
    return {{"first_enter_lang", false},   {"first_press_lang", false},
            {"first_success_lang", false}, {"first_no_inet", false},
            {"first_auto", false},         {"first_enter_menu", false},
            {"first_action_menu", false},  {"first_spent_menu", false},
            {"install_type", "inst"},      {"version", app_version}};
}

void metrics_init() {
    Metrics& m = metrics();
    SavedMap& map = m.metrica;
    if (!map.load()) {
        map.assign(metrica_defaults());
    } else if (map.text("version") != app_version) {
        if (g().run_count > 1) map.set("install_type", "reinst");
        map.set("version", app_version);
    }
    map.save();
    m.metrics_version_info = map.text("install_type", "inst") + "_" + app_version + "+";
    m.metrics_main_menu_first_tap = true;
    m.metrics_level_enter_source = "letter_play";
    m.allowed_metrica_folders.clear();
}

void metrica_flag(std::string_view key) {
    SavedMap& map = metrics().metrica;
    if (map.get(key) == true) return;
    map.set(key, true);
    map.save();
}

bool fs() {
    return g().run_count <= 1;
}

double f_real(const nlohmann::json& value) {
    if (!value.is_string()) return value.is_null() ? 0 : safe_real(value);
    std::string text = value.get<std::string>();
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    return safe_real(std::string_view(text));
}

}  // namespace lt
