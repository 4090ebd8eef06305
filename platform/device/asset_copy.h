#pragma once
// The first-start copy of the asset files (Android): once started it reports the async system
// message {"id": "assets_copy"} after a delay. Tests set the delay, or hold the report back for
// good to stand for a copy that never ends.

#include "platform/runtime/engine.h"

namespace lt {

class AssetCopy : public EngineService {
public:
    explicit AssetCopy(Engine& engine) : engine_(engine) {}

    static constexpr int default_delay = 20;  // frames from the start to the report
    static constexpr int never = -1;

    // Starts the copy; a second start does nothing.
    void start();
    bool started() const { return started_; }

    // Frames from the start to the report, or `never`. Takes effect at the next start.
    void set_delay(int frames) { delay_ = frames; }
    int delay() const { return delay_; }

private:
    Engine& engine_;
    int delay_ = default_delay;
    bool started_ = false;
};

}  // namespace lt
