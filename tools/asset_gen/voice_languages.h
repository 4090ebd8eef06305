#pragma once
// The seven voice languages: folder code, the language's own name, the espeak-ng voice that
// speaks its instructions and praise, and a colour for its badge.

#include <cstdint>
#include <string>
#include <vector>

namespace lt::assets {

struct VoiceLanguage {
    std::string code;   // the folder under "voice/"
    std::string name;   // in its own script
    std::string voice;  // espeak-ng voice name
    std::uint32_t color;
};

// In the order of the game's language list: "ru", "es", "de", "pt", "tr", "fr", "en".
const std::vector<VoiceLanguage>& voice_languages();

}  // namespace lt::assets
