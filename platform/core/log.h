#pragma once
// The platform's two log outlets: the debug output (standard error, one line per call) and the
// crash-report log, a file of breadcrumb lines kept in the save folder.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

class Log {
public:
    void debug_output(std::string_view line);
    void crash_log(std::string_view line);

    // The crash-report log file; lines before this is set are kept in memory and written then.
    void set_crash_log_path(const std::filesystem::path& path);

    // Tests read back what was printed.
    void set_capture(bool on) { capture_ = on; }
    const std::vector<std::string>& captured() const { return captured_; }
    const std::vector<std::string>& crash_lines() const { return crash_lines_; }
    void set_echo(bool on) { echo_ = on; }

private:
    bool capture_ = false;
    bool echo_ = true;
    std::vector<std::string> captured_;
    std::vector<std::string> crash_lines_;
    std::vector<std::string> pending_crash_;
    std::ofstream crash_file_;
};

}  // namespace lt
