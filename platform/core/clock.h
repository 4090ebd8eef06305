#pragma once
// The one clock of the game: local date and time and a millisecond counter. Tests put it in manual
// mode, where it stands still except for one frame's time per frame, so every run is exact.

#include <chrono>
#include <cstdint>

namespace lt {

struct DateTime {
    int year = 2001, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    Clock();

    DateTime now() const;
    // Milliseconds since the clock started.
    double millis() const;

    // Manual mode: the time starts at `start` and moves only through advance_frame.
    void set_manual(const DateTime& start);
    bool manual() const { return manual_; }
    void advance_frame(double frame_ms);

    // A number taken from the time, for seeding the random generator.
    std::uint64_t seed_value() const;

private:
    bool manual_ = false;
    std::chrono::steady_clock::time_point start_;
    DateTime manual_start_;
    double manual_ms_ = 0;
};

// Days-based number for a date and time (seconds since 1970 in UTC terms, no time zone).
double datetime_value(const DateTime& t);

}  // namespace lt
