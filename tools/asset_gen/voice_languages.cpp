#include "tools/asset_gen/voice_languages.h"

namespace lt::assets {

const std::vector<VoiceLanguage>& voice_languages() {
    static const std::vector<VoiceLanguage> languages = {
        {"ru", "Русский", "ru", 0xe84a5f},    {"es", "Español", "es-419", 0xff9a1f},
        {"de", "Deutsch", "de", 0x9b6bff},    {"pt", "Português", "pt-br", 0x2ec4b6},
        {"tr", "Türkçe", "tr", 0xff5a5f},     {"fr", "Français", "fr", 0x319bfa},
        {"en", "English", "en-us", 0x43c85a},
    };
    return languages;
}

}  // namespace lt::assets
