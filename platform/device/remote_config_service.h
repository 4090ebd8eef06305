#pragma once
// The remote-configuration service (a stand-in for the phone's remote-config SDK). The game hands
// it its defaults as "key;value;key;value..." and reads keys as numbers or texts; until an answer
// comes the defaults are what it reads. One "remote_config" message answers each start: after
// `delay` frames (at least one) the message {"id": "remote_config", "fetch": 1} arrives in that
// frame's async phase and the server's values are in force from the next frame on; a failed
// fetch answers "fetch" 0 and changes nothing; an offline service never answers.
//
// The server's values come from the JSON file of --remote-config:
//   {"values": {"enable_metrica": ["other", "funnel"], "inter_timeout": 6},
//    "delay": 30, "answer": "fetched"}
// "values" maps keys to numbers or texts (an array or object stands for its JSON text); "delay"
// (frames, default 0) and "answer" ("fetched", the default, "failed" or "never") are optional. A
// file that cannot be read leaves the service offline, logged. Without the flag the server
// enables every raw analytics event of the game and answers at once. Tests script all of it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/engine.h"

namespace lt {

class RemoteConfigService : public EngineService {
public:
    enum class Answer { Fetched, Failed, Never };

    explicit RemoteConfigService(Engine& engine);

    // ---- the game's side ----
    // Takes the defaults and starts a fetch; a second call starts another.
    void init(std::string_view defaults);
    bool initialised() const { return initialised_; }
    // A key as a number (a text is read as one; 0 when it holds none); nothing without a value.
    std::optional<double> number(std::string_view key) const;
    // A key as a text (a number as its digits); nothing without a value.
    std::optional<std::string> text(std::string_view key) const;

    // ---- the server's side, for tests and --remote-config ----
    // Key -> number or text; replaces the server's values.
    void set_server_values(nlohmann::json values);
    const nlohmann::json& server_values() const { return server_; }
    void set_delay(int frames) { delay_ = frames; }
    void set_answer(Answer answer) { answer_ = answer; }
    // Reads a --remote-config file; false with the reason when it is unusable (nothing changes).
    bool load_file(const std::filesystem::path& file, std::string* error);
    // Every raw analytics event of the game, as the server enables them by default.
    static const std::vector<std::string>& all_raw_events();

    void on_frame() override;

private:
    const nlohmann::json* find(std::string_view key) const;

    Engine& engine_;
    nlohmann::json server_ = nlohmann::json::object();
    int delay_ = 0;
    Answer answer_ = Answer::Fetched;

    bool initialised_ = false;
    std::map<std::string, nlohmann::json, std::less<>> defaults_;
    nlohmann::json active_ = nlohmann::json::object();  // the server's values once in force
    enum class Fetch { Idle, Waiting, Answered };
    Fetch fetch_ = Fetch::Idle;
    std::uint64_t answer_frame_ = 0;
    bool fetched_ = false;  // the pending answer is a success
};

}  // namespace lt
