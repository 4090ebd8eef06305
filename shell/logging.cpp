#include "shell/logging.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "platform/runtime/engine.h"
#include "shell/globals.h"

namespace lt {

std::string to_text(std::string_view s) {
    return std::string(s);
}

std::string to_text(double v) {
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::round(v * 100) / 100);  // halves away from 0
    return buf;
}

std::string to_text(const nlohmann::json& v) {
    if (v.is_null()) return "undefined";
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return to_text(v.get<bool>());
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) return to_text(v.get<double>());
    return v.dump();
}

std::string_view log_tag(int level) {
    switch (level) {
        case log_debug:
            return "[DEBUG] ";
        case log_info:
            return "[INFO] ";
        case log_warning:
            return "[WARNING] ";
        case log_error:
            return "[ERROR] ";
        default:
            return "";
    }
}

void logging(int level, std::string_view message) {
    try {
        Engine& e = engine();
        if (g().debug_level > level) return;
        std::string object = "none", event = "-1";
        if (const EventContext* ctx = e.world().current_event()) {
            object = ctx->entity->type_name();
            event = std::to_string(event_log_number(ctx->event));
        }
        const std::string body = std::string(log_tag(level)) + "[OBJECT : " + object + "] " +
                                 "[EVENT : " + event + "] " + std::string(message);
        const DateTime t = e.clock().now();
        char time[32];
        std::snprintf(time, sizeof time, "[%02d:%02d:%02d] ", t.hour % 100, t.minute % 100,
                      t.second % 100);
        e.log().debug_output(time + body);
        if (level >= log_warning) e.log().crash_log(body);
    } catch (const std::exception& ex) {
        if (has_engine()) dlog("SCR logging error", ex.what());
    }
}

void dlog_line(std::string_view text) {
    if (!has_engine()) return;
    engine().log().debug_output(text);
    engine().log().crash_log(text);
}

void dlog_map(const nlohmann::json& map) {
    if (!map.is_object()) {
        dlog("cant log. ITs not a map.");
        return;
    }
    dlog("LOG MAP");
    for (const auto& [key, value] : map.items()) dlog(key + ": " + to_text(value));
}

}  // namespace lt
