#include "platform/core/log.h"

#include <cstdio>

namespace lt {

void Log::debug_output(std::string_view line) {
    if (echo_) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (capture_) captured_.emplace_back(line);
}

void Log::crash_log(std::string_view line) {
    if (capture_) crash_lines_.emplace_back(line);
    if (!crash_file_.is_open()) {
        pending_crash_.emplace_back(line);
        return;
    }
    crash_file_ << line << '\n';
    crash_file_.flush();
}

void Log::set_crash_log_path(const std::filesystem::path& path) {
    crash_file_.close();
    crash_file_.open(path, std::ios::app);
    if (!crash_file_.is_open()) {
        debug_output("[platform] cannot open the crash-report log " + path.string());
        return;
    }
    for (const auto& line : pending_crash_) crash_file_ << line << '\n';
    pending_crash_.clear();
    crash_file_.flush();
}

}  // namespace lt
