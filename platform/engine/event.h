#pragma once
// The events an entity answers, and the number each reports in log lines.

#include <cstdint>

namespace lt {

enum class EventKind : std::uint8_t {
    Create,
    Destroy,
    BeginStep,
    Alarm,  // number: alarm 0..11
    Step,
    EndStep,
    DrawBegin,
    Draw,
    DrawEnd,
    PostDraw,
    DrawGui,
    RoomStart,
    RoomEnd,
    AnimationEnd,
    PathEnd,
    KeyPress,  // number: the key code
    Async,
    User,  // number: user event 0..15
    LeftPress,
    LeftRelease,
    GlobalPress,
    GlobalRelease,
    BackKey,
    MouseWheel,   // number: +1 up, -1 down (desktop builds)
    RightButton,  // desktop builds
};

struct Event {
    EventKind kind = EventKind::Step;
    int number = 0;

    static Event user(int n) { return {EventKind::User, n}; }
    static Event alarm(int n) { return {EventKind::Alarm, n}; }
};

inline constexpr int alarm_count = 12;
inline constexpr int user_event_count = 16;

// The number a log line shows for the running event: 0 for create, step and draw, 1 begin step,
// 2 end step, N alarm N, 10 + N user event N, 4 room start, 5 room end, 7 animation end,
// 64 draw GUI, 70 async, the key code for a key press.
int event_log_number(const Event& e);

}  // namespace lt
