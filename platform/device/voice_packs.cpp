#include "platform/device/voice_packs.h"

#include <algorithm>
#include <filesystem>

namespace lt {

std::vector<std::string> VoicePacks::asset_listing() const {
    std::vector<std::string> names;
    const std::filesystem::path folder = engine_.asset("voice");
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_directory(ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string VoicePacks::find_start(std::string_view) {
    walk_ = listing_ ? *listing_ : asset_listing();
    walk_at_ = 0;
    return find_next();
}

std::string VoicePacks::find_next() {
    return walk_at_ < walk_.size() ? walk_[walk_at_++] : std::string();
}

std::string VoicePacks::check(std::string_view pack) {
    checked_.emplace_back(pack);
    if (auto it = answers_.find(pack); it != answers_.end()) return it->second;
    if (pack == "voice/en" || pack == "voice/ru") return ready;
    const std::filesystem::path folder = engine_.asset(pack);
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder, ec) ? ready : not_ready;
}

std::string VoicePacks::download(std::string_view pack) {
    if (auto it = download_answers_.find(pack); it != download_answers_.end()) return it->second;
    downloads_.emplace_back(pack);
    running_ = std::string(pack);
    running_frames_ = download_frames_;
    running_for_ = 0;
    return start;
}

void VoicePacks::cancel() {
    ++cancels_;
    if (running_.empty()) return;
    running_.clear();
    report("cancel");
}

void VoicePacks::set_answer(std::string pack, std::string answer) {
    answers_[std::move(pack)] = std::move(answer);
}

void VoicePacks::set_download_answer(std::string pack, std::string answer) {
    download_answers_[std::move(pack)] = std::move(answer);
}

void VoicePacks::report(const char* status, double total, double downloaded) {
    Message m{{"id", "remote_assets"}, {"status", status}};
    if (total >= 0) {
        m["total_size"] = total;
        m["downloaded_size"] = downloaded;
    }
    engine_.world().post(std::move(m));
}

void VoicePacks::on_frame() {
    if (running_.empty() || running_frames_ <= 0) return;
    ++running_for_;
    if (running_for_ % progress_every == 0 || running_for_ >= running_frames_)
        report("download", pack_size,
               pack_size * std::min(1.0, running_for_ / static_cast<double>(running_frames_)));
    if (running_for_ < running_frames_) return;
    if (fail_downloads_) {
        report("error");
    } else {
        answers_[running_] = ready;
        report("complete");
    }
    running_.clear();
}

}  // namespace lt
