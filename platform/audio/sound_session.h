#pragma once
// A sound session: the plays started since a game screen began, stopped together when it ends
// (music, never added, plays on).

#include <vector>

#include "platform/audio/audio.h"

namespace lt {

class SoundSession {
public:
    // Opens the session anew (an open one is emptied; its sounds play on).
    void start() { plays_.clear(); }
    // Adds a play; plays that have ended meanwhile are dropped, so the list stays short.
    void add(const Audio& audio, PlayId play);
    // Stops every play of the session and empties it.
    void stop(Audio& audio);
    const std::vector<PlayId>& plays() const { return plays_; }

private:
    std::vector<PlayId> plays_;
};

}  // namespace lt
