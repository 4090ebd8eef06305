#include "shell/utils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/runtime/engine.h"
#include "shell/logging.h"

namespace lt {

namespace {

bool is_mark(char c) {
    return c == '+' || c == '-' || c == '.' || c == 'e';
}

}  // namespace

double safe_real(std::string_view text) {
    std::string kept;
    bool mark_allowed = true;  // at the start of the text, or after a kept digit
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            kept += c;
            mark_allowed = true;
        } else if (is_mark(c)) {
            if (i == 0 && c == 'e') continue;
            if (mark_allowed) {
                kept += c;
                mark_allowed = false;
            } else if ((c == '-' || c == '+') && !kept.empty() && kept.back() == 'e') {
                kept += c;  // the sign of an exponent: "1e-5"
            }
        }
    }
    if (kept.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(kept.c_str(), &end);
    return std::isfinite(v) ? v : 0;
}

double safe_real(const nlohmann::json& value) {
    if (value.is_null()) return 0;
    if (value.is_string()) return safe_real(std::string_view(value.get_ref<const std::string&>()));
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number()) return value.get<double>();
    return 0;
}

double safe_real(const std::optional<nlohmann::json>& value) {
    return value ? safe_real(*value) : 0;
}

std::string message_text(const nlohmann::json& message, std::string_view key) {
    if (!message.is_object()) return {};
    auto it = message.find(key);
    return it != message.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string message_id(const nlohmann::json& message) {
    return message_text(message, "id");
}

long irandom_range_except(long low, long high, long excluded) {
    long v = 0;
    for (int i = 0; i < 10; ++i) {
        v = engine().random().irandom_range(low, high);
        if (v != excluded) break;
    }
    return v;
}

long irandom_ex_(long max, const std::vector<long>& excluded, std::size_t count) {
    count = std::min(count, excluded.size());
    std::set<long> out(excluded.begin(), excluded.begin() + static_cast<long>(count));
    long allowed = max + 1;
    for (long e : out)
        if (e >= 0 && e <= max) --allowed;
    if (max < 0 || allowed <= 0) {
        logging(log_error, "irandom_ex: every value of 0.." + std::to_string(max) + " is excluded");
        return 0;
    }
    for (;;) {
        const long v = engine().random().irandom(max);
        if (!out.count(v)) return v;
    }
}

long irandom_ex(long max, const std::vector<long>& excluded) {
    return irandom_ex_(max, excluded, excluded.size());
}

std::vector<long> irandom_arr(long low, long high, std::size_t count) {
    if (low > high) std::swap(low, high);
    const auto size = static_cast<std::size_t>(high - low + 1);
    if (count > size) {
        logging(log_error, "irandom_arr: " + std::to_string(count) + " different values asked of " +
                               std::to_string(size));
        count = size;
    }
    std::vector<long> out;
    while (out.size() < count) {
        const long v = engine().random().irandom_range(low, high);
        if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    }
    return out;
}

double wrap(double value, double max) {
    const double n = max + 1;
    if (n <= 0) return 0;
    const double r = std::fmod(value, n);
    return r < 0 ? r + n : r;
}

Entity* ins_create(double x, double y, std::string_view type) {
    return engine().world().create(type, x, y, -1);
}

}  // namespace lt
