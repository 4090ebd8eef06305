#include "tests/harness/harness.h"

#include <cstdlib>

#include "app/game.h"

namespace lt::test {
namespace fs = std::filesystem;

fs::path assets_dir() { return LT_ASSETS_DIR; }

fs::path make_temp_dir(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    if (options_.save_dir.empty()) {
        save_dir_ = make_temp_dir("lt-test");
        own_save_dir_ = true;
    } else {
        save_dir_ = options_.save_dir;
    }
    launch();
}

Harness::~Harness() {
    engine_.reset();
    if (own_save_dir_ && !std::getenv("LT_KEEP_TEST_SAVES")) {
        std::error_code ec;
        fs::remove_all(save_dir_, ec);
    }
}

void Harness::launch() {
    EngineOptions o;
    o.video = options_.video;
    o.width = options_.width;
    o.height = options_.height;
    o.os = options_.os;
    o.device_language = options_.device_language;
    o.seed = options_.seed;
    o.goto_room = options_.goto_room;
    o.save_dir = save_dir_;
    o.assets_dir = options_.assets_dir.empty() ? assets_dir() : options_.assets_dir;
    engine_ = std::make_unique<Engine>(o);
    engine_->log().set_capture(true);
    engine_->log().set_echo(std::getenv("LT_TEST_LOG") != nullptr);
    engine_->clock().set_manual({2026, 1, 5, 9, 30, 0});
    if (options_.register_types) options_.register_types(*engine_);
    else register_game(*engine_);
    if (options_.start)
        engine_->start(options_.first_room.empty() ? first_room : options_.first_room);
}

void Harness::restart() {
    engine_.reset();
    launch();
}

void Harness::run_frames(int n) {
    for (int i = 0; i < n; ++i) engine_->run_frame();
}

bool Harness::run_until(const std::function<bool()>& done, int max_frames, const std::string& what) {
    for (int i = 0; i < max_frames; ++i) {
        if (done()) return true;
        engine_->run_frame();
    }
    if (done()) return true;
    ADD_FAILURE() << "timed out after " << max_frames << " frames waiting for " << what
                  << ", in room " << room() << " at frame " << frame();
    return false;
}

bool Harness::run_until_room(const std::string& target, int max_frames) {
    return run_until([&] { return room() == target; }, max_frames, "room " + target);
}

void Harness::touch_down(int device, double x, double y) {
    auto [wx, wy] = engine_->room_to_window(x, y);
    engine_->input().touch_down(device, wx, wy);
}

void Harness::touch_move(int device, double x, double y) {
    auto [wx, wy] = engine_->room_to_window(x, y);
    engine_->input().touch_move(device, wx, wy);
}

void Harness::touch_up(int device) { engine_->input().touch_up(device); }

void Harness::tap(double x, double y, int device) {
    touch_down(device, x, y);
    run_frames(1);
    touch_up(device);
    run_frames(1);
}

void Harness::back() {
    engine_->input().key_down(keys::back);
    engine_->input().key_up(keys::back);
}

void Harness::key(int code) {
    engine_->input().key_down(code);
    engine_->input().key_up(code);
}

void Harness::key_down(int code) { engine_->input().key_down(code); }
void Harness::key_up(int code) { engine_->input().key_up(code); }

void Harness::post(Message message) { engine_->world().post(std::move(message)); }

bool Harness::screenshot(const fs::path& file) {
    engine_->gfx().request_screenshot(file);
    engine_->run_frame();
    return engine_->gfx().take_screenshot_result();
}

std::vector<std::string> Harness::error_lines() const {
    std::vector<std::string> out;
    for (const auto& line : log_lines())
        if (line.find("[ERROR]") != std::string::npos) out.push_back(line);
    return out;
}

bool Harness::logged(const std::string& text) const {
    for (const auto& line : log_lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace lt::test
