#pragma once
// The desktop build's small system dialogs: a non-blocking message box and the clipboard's text.
// A message is recorded and returns at once; in a window run SDL shows it at the start of the
// next frame. The clipboard is SDL's while a window exists, else a text of its own that tests set.

#include <string>
#include <vector>

#include "platform/runtime/engine.h"

namespace lt {

class DesktopDialogs : public EngineService {
public:
    explicit DesktopDialogs(Engine& engine) : engine_(engine) {}

    // Shows a message without waiting for the answer.
    void show_message(const std::string& text);
    const std::vector<std::string>& messages() const { return messages_; }

    std::string clipboard() const;
    void set_clipboard(const std::string& text);

    void on_frame() override;

private:
    bool system_window() const;

    Engine& engine_;
    std::vector<std::string> messages_;
    std::vector<std::string> to_show_;
    std::string clipboard_;
};

}  // namespace lt
