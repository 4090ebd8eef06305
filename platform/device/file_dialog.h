#pragma once
// The desktop build's file-open dialog. This stand-in answers from a queue that tests (or a
// developer's script) fill; with nothing queued the dialog counts as cancelled. Every filter asked
// for is recorded.

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/engine.h"

namespace lt {

class FileDialog : public EngineService {
public:
    explicit FileDialog(Engine&) {}

    // Asks for one file with a filter such as "picture|*.png"; empty when cancelled.
    std::filesystem::path open(std::string_view filter);

    // The next dialog's answer (an empty path: cancelled).
    void queue_answer(std::filesystem::path file) { answers_.push_back(std::move(file)); }
    const std::vector<std::string>& filters_asked() const { return filters_; }

private:
    std::deque<std::filesystem::path> answers_;
    std::vector<std::string> filters_;
};

}  // namespace lt
