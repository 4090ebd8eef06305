#include "services/analytics/game_events.h"

#include <nlohmann/json.hpp>

#include "platform/device/analytics_service.h"
#include "platform/runtime/engine.h"
#include "services/analytics/metrics.h"
#include "shell/globals.h"

namespace lt {
namespace {

constexpr std::size_t max_params = 5;

std::string compact(const nlohmann::json& j) {
    // A value that is not UTF-8 is written with replacement characters rather than refused.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

bool can_send_event(std::string_view name) {
    for (const std::string& allowed : metrics().allowed_metrica_folders)
        if (allowed == name) return true;
    engine().log().debug_output("$$ Didn't send metrica: " + std::string(name));
    return false;
}

std::string event_chain(const std::vector<std::string>& params) {
    if (params.empty()) return {};
    nlohmann::json chain = params.size() == 1 ? "" : params.back();
    if (params.size() == 1) {
        nlohmann::json level = nlohmann::json::object();
        level[params[0]] = std::move(chain);
        return compact(level);
    }
    for (std::size_t i = params.size() - 1; i-- > 0;) {
        nlohmann::json level = nlohmann::json::object();
        level[params[i]] = std::move(chain);
        chain = std::move(level);
    }
    return compact(chain);
}

void send_event(std::string_view name, const std::vector<std::string>& params) {
    if (!can_send_event(name)) return;
    AnalyticsService& service = engine().service<AnalyticsService>();
    if (params.empty())
        service.report(name);
    else if (params.size() <= max_params)
        service.report(name, event_chain(params));
}

void ez_send_event(const std::vector<std::string>& args) {
    if (args.empty()) return;
    std::string group = args.front();
    if (const auto at = group.find("{letter}"); at != std::string::npos)
        group.replace(at, 8, "letter_" + g().current_letter);
    std::vector<std::string> list{group};
    list.insert(list.end(), args.begin() + 1, args.end());
    list.push_back(to_text(g().run_count));

    const std::string& prefix = metrics().metrics_version_info;
    std::vector<std::string> params = list;
    if (fs()) {
        params.front() = prefix + group + "_1st_session";
        send_event("other", params);
    }
    params.front() = prefix + group + "_all_sessions";
    send_event("other", params);
    logging(log_debug, "METRICS : " + compact(nlohmann::json(list)));
}

bool send_main_menu_frist_tap(std::string_view button) {
    Metrics& m = metrics();
    if (!m.metrics_main_menu_first_tap) return false;
    m.metrics_main_menu_first_tap = false;
    ez_send_event("main_menu", "first_tap", button);
    return true;
}

}  // namespace lt
