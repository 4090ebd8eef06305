#pragma once
// The engine: owns the world and every platform service, and runs frames at a fixed 60 a second
// (window runs are paced; offscreen and headless runs go as fast as they can unless --realtime).
// One engine exists at a time; game code reaches it through lt::engine().

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/files/files.h"
#include "platform/gfx/gfx.h"
#include "platform/input/input.h"
#include "platform/runtime/options.h"

namespace lt {

class Video;

inline constexpr int frame_rate = 60;
// Seconds as a count of frames.
inline constexpr int seconds(double s) { return static_cast<int>(s * frame_rate + 0.5); }

// Per-frame cost of the logic (update) and of the draw events and presentation (draw).
struct FrameStats {
    std::vector<double> update_ms, draw_ms;
    std::string summary() const;
};

// A platform service stand-in owned by the engine, made on first use.
class EngineService {
public:
    virtual ~EngineService() = default;
    // Once per frame, before the frame's logic.
    virtual void on_frame() {}
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& options() const { return options_; }
    Log& log() { return log_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    TypeRegistry& types() { return types_; }
    RoomRegistry& rooms() { return rooms_; }
    World& world() { return *world_; }
    Gfx& gfx() { return *gfx_; }
    Audio& audio() { return *audio_; }
    Input& input() { return input_; }
    Files& files() { return *files_; }
    Device& device() { return *device_; }

    const std::filesystem::path& assets_dir() const { return options_.assets_dir; }
    // A file of the asset folder by relative path; empty for a path that would leave it.
    std::filesystem::path asset(std::string_view relative) const;

    template <class T>
    T& service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>(*this);
        return static_cast<T&>(*slot);
    }

    // Posts an async system message `frames` frames from now (0: in this frame's async phase).
    void post_after(int frames, Message message);

    // Window pixels <-> room units through the current view and the shown game picture.
    std::pair<double, double> window_to_room(double wx, double wy) const;
    std::pair<double, double> room_to_window(double rx, double ry) const;
    std::pair<double, double> window_to_gui(double wx, double wy) const;
    // True in the first frame after the window changed its size.
    bool window_resized() const { return resized_; }

    void start(std::string_view first_room);
    void run_frame();
    // The main loop: frames until --frames is reached or the app ends. Returns the exit code.
    int run();
    bool finished() const;

    const FrameStats& frame_stats() const { return stats_; }

private:
    EngineOptions options_;
    Log log_;
    Clock clock_;
    Random random_;
    TypeRegistry types_;
    RoomRegistry rooms_;
    Input input_;
    Video* video_ = nullptr;  // the process's window, shared with engines before and after
    std::unique_ptr<Gfx> gfx_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<World> world_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::vector<std::pair<std::uint64_t, Message>> scheduled_;
    FrameStats stats_;
    bool resized_ = false;
    bool window_closed_ = false;
    // The frame in which the memory freed by the last room change goes back to the system.
    std::uint64_t heap_trim_frame_ = 0;
};

// The running engine.
Engine& engine();
bool has_engine();

}  // namespace lt
