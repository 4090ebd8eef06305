#pragma once
// Plays an input script into the running engine. On each frame, before the frame's input is
// applied, the script's events for that frame are fed in as the window system feeds a finger:
// room positions become window pixels through the view and the game picture of that moment, so
// the touch takes the whole path a real one takes. Messages are posted for the frame's async
// phase. The game's command line and the test harness share it.

#include <cstddef>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/runtime/input_script.h"

namespace lt {

class InputReplay : public EngineService {
public:
    explicit InputReplay(Engine& engine) : engine_(engine) {}

    // Replaces the script being played. Its frames are the world's frame numbers and must all lie
    // ahead of the current frame (std::invalid_argument otherwise).
    void play(InputScript script);
    // Events not yet played (those after the last frame run, when the run has ended).
    std::size_t pending() const { return events_.size() - next_; }

    void on_frame() override;

private:
    void feed(const ScriptEvent& ev);

    Engine& engine_;
    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace lt
