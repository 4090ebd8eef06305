#pragma once
// The analytics service (a stand-in for the phone's analytics SDK). Every raw event that goes out
// is kept in memory for tests and appended as one JSON line to "analytics.jsonl" in the save
// folder, so a person can read what the game reports:
//   {"frame":14,"event":"funnel","params":"{\"rm_menu\":{\"enter\":\"1\"}}"}
//   {"frame":600,"event":"session"}
// "frame" is the frame the event went out in, "event" the raw event's name and "params" the
// event's parameter text exactly as the game handed it over (absent for a plain event). The file
// grows across launches; each line stands alone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/engine.h"

namespace lt {

class AnalyticsService : public EngineService {
public:
    explicit AnalyticsService(Engine& engine) : engine_(engine) {}

    static constexpr const char* file_name = "analytics.jsonl";

    struct Sent {
        std::uint64_t frame = 0;
        std::string event;
        std::optional<std::string> params;
    };

    // The SDK's activation at boot; events are accepted either way.
    void start() { started_ = true; }
    bool started() const { return started_; }

    // A plain event, and an event with its parameter text (a JSON text).
    void report(std::string_view event);
    void report(std::string_view event, std::string_view params);

    // What went out in this run, in order.
    const std::vector<Sent>& sent() const { return sent_; }

private:
    void record(Sent s);

    Engine& engine_;
    bool started_ = false;
    bool write_failed_ = false;  // logged once; the events are still kept in memory
    std::vector<Sent> sent_;
};

}  // namespace lt
