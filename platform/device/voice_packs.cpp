#include "platform/device/voice_packs.h"

#include <filesystem>

namespace lt {

std::string VoicePacks::check(std::string_view pack) {
    checked_.emplace_back(pack);
    if (auto it = answers_.find(pack); it != answers_.end()) return it->second;
    if (pack == "voice/en" || pack == "voice/ru") return ready;
    const std::filesystem::path folder = engine_.asset(pack);
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder, ec) ? ready : not_ready;
}

void VoicePacks::set_answer(std::string pack, std::string answer) {
    answers_[std::move(pack)] = std::move(answer);
}

}  // namespace lt
