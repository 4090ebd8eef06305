#pragma once
// The game's log. `logging` writes one levelled line,
//   [09:05:03] [ERROR] [OBJECT : start_control] [EVENT : 2] the message
// with the local time, the level's tag, the running entity's type and the running event's number,
// when `debug_level` is at most the level; lines of level 3 and 4 also go to the crash-report log
// (a file in the save folder) without the time. `dlog` prints each value as it is and always
// copies it to the crash-report log.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

namespace lt {

inline constexpr int log_debug = 1;
inline constexpr int log_info = 2;
inline constexpr int log_warning = 3;
inline constexpr int log_error = 4;

// A value as log and report text: whole numbers as plain digits, other numbers with two decimals,
// true "1" and false "0"; a JSON text is itself, a missing value "undefined".
std::string to_text(std::string_view s);
std::string to_text(const nlohmann::json& v);
std::string to_text(double v);
inline std::string to_text(const char* s) {
    return std::string(s ? s : "");
}
inline std::string to_text(const std::string& s) {
    return s;
}
inline std::string to_text(bool b) {
    return b ? "1" : "0";
}
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) std::string to_text(T v) {
    return std::to_string(v);
}

// The tag of a level ("[DEBUG] " ... "[ERROR] "), empty for any other level.
std::string_view log_tag(int level);

void logging(int level, std::string_view message);
template <class T>
requires(!std::is_convertible_v<T, std::string_view>) void logging(int level, const T& message) {
    logging(level, std::string_view(to_text(message)));
}

// One line of debug output and of the crash-report log per value, in order.
void dlog_line(std::string_view text);
template <class... T>
void dlog(const T&... values) {
    (dlog_line(to_text(values)), ...);
}

// "LOG MAP", then "key: value" per entry ("undefined" for an entry without value).
void dlog_map(const nlohmann::json& map);

}  // namespace lt
