#pragma once
// The test harness: starts the real game (or a test's own types and rooms) in-process with a fresh
// save folder, runs it frame by frame and acts on it as a child would: touches at room positions
// through the same input path a finger takes, the back key, keys and async system messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/engine.h"

namespace lt::test {

struct HarnessOptions {
    VideoMode video = VideoMode::None;
    int width = 1280, height = 720;
    Os os = Os::Desktop;
    std::string device_language = "en";
    std::uint64_t seed = 1;
    std::string goto_room;
    // Registers the types and rooms; the whole game unless a test brings its own.
    std::function<void(Engine&)> register_types;
    // The room the run starts in; the game's first room unless given.
    std::string first_room;
    // An existing save folder to use (a restart); a fresh one is made when empty.
    std::filesystem::path save_dir;
    // The asset folder; the generated one unless given.
    std::filesystem::path assets_dir;
    bool start = true;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    Engine& engine() { return *engine_; }
    World& world() { return engine_->world(); }
    const std::filesystem::path& save_dir() const { return save_dir_; }

    // Ends this run and starts a new one on the same save folder (the app relaunched).
    void restart();

    void run_frames(int n);
    // Runs until the predicate holds; fails the test (naming the room and frame) after max_frames.
    bool run_until(const std::function<bool()>& done, int max_frames, const std::string& what);
    bool run_until_room(const std::string& room, int max_frames = 600);

    // Touch device `device` (0..4) at a room position.
    void touch_down(int device, double x, double y);
    void touch_move(int device, double x, double y);
    void touch_up(int device);
    // Down, one frame, up, one frame.
    void tap(double x, double y, int device = 0);
    void back();
    void key(int code);
    void key_down(int code);
    void key_up(int code);
    void post(Message message);

    const std::string& room() const { return engine_->world().room(); }
    std::uint64_t frame() const { return engine_->world().frame(); }

    template <class T>
    T* find() const {
        return engine_->world().first<T>();
    }
    template <class T>
    std::vector<T*> all() const {
        return engine_->world().all<T>();
    }
    int count(const std::string& type_name) const { return engine_->world().count(type_name); }

    // Writes the next frame as a PNG (needs --video offscreen); runs that frame.
    bool screenshot(const std::filesystem::path& file);

    // Log lines printed so far, and those tagged as errors.
    const std::vector<std::string>& log_lines() const { return engine_->log().captured(); }
    std::vector<std::string> error_lines() const;
    bool logged(const std::string& text) const;

private:
    void launch();

    HarnessOptions options_;
    std::filesystem::path save_dir_;
    bool own_save_dir_ = false;
    std::unique_ptr<Engine> engine_;
};

// The generated asset folder the tests read.
std::filesystem::path assets_dir();
// A fresh empty folder under the system's temporary folder.
std::filesystem::path make_temp_dir(const std::string& prefix);

}  // namespace lt::test
