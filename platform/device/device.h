#pragma once
// Device services: the platform profile, the OS language, network connectivity, outbound links,
// the review prompt, toasts, ending the app, the package name and the iOS display scale. On
// desktop a link also goes to SDL's URL opener when a window is shown; every link is recorded so
// tests can read it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

enum class Os { Desktop, Android, Ios };

const char* os_name(Os os);
bool parse_os(std::string_view name, Os& out);

class Device {
public:
    Device(Os os, std::string language, std::filesystem::path project_dir);

    Os os() const { return os_; }
    // The desktop build: developer tools and desktop-only behaviour are on.
    bool is_desktop() const { return os_ == Os::Desktop; }
    bool is_android() const { return os_ == Os::Android; }
    bool is_ios() const { return os_ == Os::Ios; }

    // The language as the OS reports it, and the platform's normaliser (two lower-case letters).
    const std::string& language() const { return language_; }
    static std::string normalise_language(std::string_view code);

    bool online() const { return online_; }
    void set_online(bool on) { online_ = on; }

    void open_url(const std::string& url);
    const std::vector<std::string>& opened_urls() const { return urls_; }
    void set_system_url_opener(bool on) { system_urls_ = on; }

    // The system's in-app review prompt (Android and iOS); the stand-in counts the requests.
    void request_review() { ++review_requests_; }
    int review_requests() const { return review_requests_; }

    void push_toast(const std::string& text);
    const std::vector<std::string>& toasts() const { return toasts_; }

    void request_quit() { quit_ = true; }
    bool quit_requested() const { return quit_; }

    const std::string& package_name() const { return package_; }
    double display_scale() const { return 1.0; }
    void set_power_saving(bool on) { power_saving_ = on; }
    bool power_saving() const { return power_saving_; }
    // The project folder of a desktop build (developer editors write their tables there).
    const std::filesystem::path& project_directory() const { return project_dir_; }

private:
    Os os_;
    std::string language_;
    std::filesystem::path project_dir_;
    bool online_ = true;
    bool system_urls_ = false;
    bool quit_ = false;
    bool power_saving_ = true;
    int review_requests_ = 0;
    std::string package_ = "com.lettertrail.abc";
    std::vector<std::string> urls_;
    std::vector<std::string> toasts_;
};

}  // namespace lt
