#pragma once
// Audio: sound effects and streams. Stand-in until the audio layer lands: plays nothing.

#include <memory>

namespace lt {

class Log;

class Audio {
public:
    virtual ~Audio() = default;
    // Once per frame, after the logic of the frame.
    virtual void update(double frame_seconds) = 0;
};

// The null device when `silent`, else the sound card (falling back to silence).
std::unique_ptr<Audio> make_audio(bool silent, Log& log);

}  // namespace lt
