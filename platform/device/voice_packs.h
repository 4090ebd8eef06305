#pragma once
// The voice-pack service: which language packs under "voice/" are on the device. English and
// Russian ship with the app; another pack counts as present when its folder is in the assets.
// Answers are JSON texts with "r" ({"r":"ready"}, {"r":"not_ready"}); tests set any answer.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/engine.h"

namespace lt {

class VoicePacks : public EngineService {
public:
    explicit VoicePacks(Engine& engine) : engine_(engine) {}

    static constexpr const char* ready = R"({"r":"ready"})";
    static constexpr const char* not_ready = R"({"r":"not_ready"})";

    // The check of a pack ("voice/" followed by a language code).
    std::string check(std::string_view pack);

    // Makes every later check of `pack` answer `answer` (any text, JSON or not).
    void set_answer(std::string pack, std::string answer);
    // The packs asked about so far, in order.
    const std::vector<std::string>& checked() const { return checked_; }

private:
    Engine& engine_;
    std::map<std::string, std::string, std::less<>> answers_;
    std::vector<std::string> checked_;
};

}  // namespace lt
