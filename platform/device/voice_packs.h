#pragma once
// The voice-pack service: which language packs under "voice/" exist, which are on the device, and
// their downloads. English and Russian ship with the app; another pack counts as present when its
// folder is in the assets or once its download completed. Answers are JSON texts with "r"
// ({"r":"ready"}, {"r":"not_ready"}, {"r":"start"}); progress and outcome of a download arrive as
// async messages of "id" "remote_assets" with "status" "download" ("total_size",
// "downloaded_size"), "complete", "error" or "cancel". Tests script the listing, any answer, and
// either let downloads run by themselves or post the messages themselves.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/engine.h"

namespace lt {

class VoicePacks : public EngineService {
public:
    explicit VoicePacks(Engine& engine) : engine_(engine) {}

    static constexpr const char* ready = R"({"r":"ready"})";
    static constexpr const char* not_ready = R"({"r":"not_ready"})";
    static constexpr const char* start = R"({"r":"start"})";
    static constexpr double pack_size = 4'000'000;  // bytes of a pack downloaded by itself
    static constexpr int default_download_frames = 120;
    static constexpr int progress_every = 10;  // frames between two progress messages

    // ---- the game's side ----
    // The pack names under a folder ("./voice/"), one at a time; "" after the last.
    std::string find_start(std::string_view folder);
    std::string find_next();
    // The check of a pack ("voice/" followed by a language code).
    std::string check(std::string_view pack);
    // Starts downloading a pack; {"r":"start"} when it began.
    std::string download(std::string_view pack);
    // Stops the running download (a "cancel" message follows).
    void cancel();

    // ---- the script, for tests ----
    // The names every listing gives, in order; the voice folders of the assets when never set.
    void set_listing(std::vector<std::string> names) { listing_ = std::move(names); }
    // Makes every later check of `pack` answer `answer` (any text, JSON or not).
    void set_answer(std::string pack, std::string answer);
    // Makes every later download request of `pack` answer `answer` instead of starting.
    void set_download_answer(std::string pack, std::string answer);
    // Frames a started download takes, with a progress message every `progress_every` frames;
    // 0: downloads run only through the messages a test posts.
    void set_download_frames(int frames) { download_frames_ = frames; }
    // Downloads that run by themselves end in "error" instead of "complete".
    void set_fail_downloads(bool fail) { fail_downloads_ = fail; }
    // The packs asked about so far, in order.
    const std::vector<std::string>& checked() const { return checked_; }
    // The download requests that started, in order.
    const std::vector<std::string>& downloads() const { return downloads_; }
    int cancels() const { return cancels_; }
    // The pack downloading now; empty when none.
    const std::string& running() const { return running_; }

    void on_frame() override;

private:
    std::vector<std::string> asset_listing() const;
    void report(const char* status, double total = -1, double downloaded = -1);

    Engine& engine_;
    std::map<std::string, std::string, std::less<>> answers_;
    std::map<std::string, std::string, std::less<>> download_answers_;
    std::optional<std::vector<std::string>> listing_;
    std::vector<std::string> walk_;  // the listing being walked
    std::size_t walk_at_ = 0;
    std::vector<std::string> checked_;
    std::vector<std::string> downloads_;
    int cancels_ = 0;
    int download_frames_ = default_download_frames;
    bool fail_downloads_ = false;
    std::string running_;
    int running_frames_ = 0;  // 0: driven by the test's messages
    int running_for_ = 0;     // frames it has run
};

}  // namespace lt
