#include "platform/core/clock.h"

#include <ctime>

namespace lt {

Clock::Clock() : start_(std::chrono::steady_clock::now()) {}

DateTime Clock::now() const {
    if (manual_) {
        // Add the elapsed manual seconds to the manual start, carrying into minutes and hours.
        long total = manual_start_.hour * 3600L + manual_start_.minute * 60L + manual_start_.second +
                     static_cast<long>(manual_ms_ / 1000.0);
        DateTime t = manual_start_;
        long days = total / 86400;
        total %= 86400;
        t.hour = static_cast<int>(total / 3600);
        t.minute = static_cast<int>(total / 60 % 60);
        t.second = static_cast<int>(total % 60);
        t.day += static_cast<int>(days);
        return t;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

double Clock::millis() const {
    if (manual_) return manual_ms_;
    auto elapsed = std::chrono::steady_clock::now() - start_;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

void Clock::set_manual(const DateTime& start) {
    manual_ = true;
    manual_start_ = start;
    manual_ms_ = 0;
}

void Clock::advance_frame(double frame_ms) {
    if (manual_) manual_ms_ += frame_ms;
}

std::uint64_t Clock::seed_value() const {
    if (manual_) return 12345;
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

double datetime_value(const DateTime& t) {
    // Days from civil (Howard Hinnant's algorithm), then seconds.
    int y = t.year - (t.month <= 2 ? 1 : 0);
    int era = (y >= 0 ? y : y - 399) / 400;
    unsigned yoe = static_cast<unsigned>(y - era * 400);
    unsigned mp = static_cast<unsigned>(t.month + (t.month > 2 ? -3 : 9));
    unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(t.day) - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    long days = era * 146097L + static_cast<long>(doe) - 719468L;
    return days * 86400.0 + t.hour * 3600.0 + t.minute * 60.0 + t.second;
}

}  // namespace lt
