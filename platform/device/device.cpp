#include "platform/device/device.h"

#include <SDL2/SDL.h>

#include <cctype>

namespace lt {

const char* os_name(Os os) {
    switch (os) {
        case Os::Desktop: return "desktop";
        case Os::Android: return "android";
        case Os::Ios: return "ios";
    }
    return "desktop";
}

bool parse_os(std::string_view name, Os& out) {
    if (name == "desktop") out = Os::Desktop;
    else if (name == "android") out = Os::Android;
    else if (name == "ios") out = Os::Ios;
    else return false;
    return true;
}

Device::Device(Os os, std::string language, std::filesystem::path project_dir)
    : os_(os), language_(std::move(language)), project_dir_(std::move(project_dir)) {}

std::string Device::normalise_language(std::string_view code) {
    std::string out;
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (out.size() == 2) break;
    }
    return out.size() == 2 ? out : "en";
}

void Device::open_url(const std::string& url) {
    urls_.push_back(url);
    if (system_urls_) SDL_OpenURL(url.c_str());
}

void Device::push_toast(const std::string& text) { toasts_.push_back(text); }

}  // namespace lt
