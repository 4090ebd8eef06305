#include "platform/device/desktop_dialogs.h"

#include <SDL2/SDL.h>

#include <utility>

namespace lt {

bool DesktopDialogs::system_window() const {
    return engine_.options().video == VideoMode::Window && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void DesktopDialogs::show_message(const std::string& text) {
    messages_.push_back(text);
    engine_.log().debug_output("message box: " + text);
    if (system_window()) to_show_.push_back(text);
}

void DesktopDialogs::on_frame() {
    for (const std::string& text : std::exchange(to_show_, {}))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Letter Trail", text.c_str(), nullptr);
}

std::string DesktopDialogs::clipboard() const {
    if (!system_window()) return clipboard_;
    char* text = SDL_GetClipboardText();
    std::string out = text != nullptr ? text : "";
    SDL_free(text);
    return out;
}

void DesktopDialogs::set_clipboard(const std::string& text) {
    clipboard_ = text;
    if (system_window()) SDL_SetClipboardText(text.c_str());
}

}  // namespace lt
