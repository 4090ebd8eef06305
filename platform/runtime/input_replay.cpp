#include "platform/runtime/input_replay.h"

#include <stdexcept>
#include <string>

namespace lt {

void InputReplay::play(InputScript script) {
    const std::uint64_t now = engine_.world().frame();
    for (const ScriptEvent& ev : script.events)
        if (ev.frame <= now)
            throw std::invalid_argument("input script line " + std::to_string(ev.line) +
                                        ": frame " + std::to_string(ev.frame) +
                                        " is already past (the run is at frame " +
                                        std::to_string(now) + ")");
    events_ = std::move(script.events);
    next_ = 0;
}

void InputReplay::on_frame() {
    const std::uint64_t frame = engine_.world().frame();
    while (next_ < events_.size() && events_[next_].frame <= frame) feed(events_[next_++]);
}

void InputReplay::feed(const ScriptEvent& ev) {
    Input& input = engine_.input();
    switch (ev.kind) {
        case ScriptEvent::Kind::Down: {
            const auto [wx, wy] = engine_.room_to_window(ev.x, ev.y);
            input.touch_down(ev.device, wx, wy);
            break;
        }
        case ScriptEvent::Kind::Move: {
            const auto [wx, wy] = engine_.room_to_window(ev.x, ev.y);
            input.touch_move(ev.device, wx, wy);
            break;
        }
        case ScriptEvent::Kind::Up:
            input.touch_up(ev.device);
            break;
        case ScriptEvent::Kind::Back:
            input.key_down(keys::back);
            input.key_up(keys::back);
            break;
        case ScriptEvent::Kind::Key:
            input.key_down(ev.key);
            input.key_up(ev.key);
            break;
        case ScriptEvent::Kind::Message:
            engine_.world().post(ev.message);
            break;
    }
}

}  // namespace lt
