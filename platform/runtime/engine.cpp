#include "platform/runtime/engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <stdexcept>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/gfx/gpu_backend.h"
#include "platform/runtime/entity_list.h"
#include "platform/runtime/video.h"

namespace lt {
namespace {

Engine* current_engine = nullptr;

double mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / v.size();
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * (v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

double max_of(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Half a second after a room is entered its fade is over and the pictures read ahead for it are
// taken or dropped: what the change freed is then all free.
constexpr std::uint64_t heap_trim_delay = 30;

// Blocks of 128 KiB and more (pictures, their decoding buffers, the renderer's textures) get
// mappings of their own, which go back to the system when freed. glibc would otherwise raise
// that threshold to the largest block freed so far, and later pictures would land in the heap
// and leave holes in it when their room ends.
void tune_heap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

// glibc keeps freed memory in its heaps for later use; a room change frees megabytes of
// pictures, decoding buffers and the old room's entities, scattered between live blocks, which
// would stay with the process for good. Trimming hands every free page back to the system.
void give_back_heap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

Engine& engine() {
    if (!current_engine) throw std::logic_error("no engine is running");
    return *current_engine;
}

bool has_engine() { return current_engine != nullptr; }

std::string FrameStats::summary() const {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "frame-stats: frames %zu update mean %.3f ms p99 %.3f ms max %.3f ms; "
                  "draw mean %.3f ms p99 %.3f ms max %.3f ms",
                  update_ms.size(), mean(update_ms), percentile(update_ms, 0.99), max_of(update_ms),
                  mean(draw_ms), percentile(draw_ms, 0.99), max_of(draw_ms));
    return buf;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (current_engine) throw std::logic_error("only one engine may run at a time");
    current_engine = this;
    tune_heap();
    if (options_.save_dir.empty()) options_.save_dir = default_save_dir();
    files_ = std::make_unique<Files>(options_.save_dir, log_);
    log_.set_crash_log_path(files_->path_of("crash_log.txt"));
    random_.seed(options_.seed ? *options_.seed : clock_.seed_value());
    device_ = std::make_unique<Device>(options_.os, options_.device_language,
                                       std::filesystem::current_path());

    std::unique_ptr<GpuBackend> gpu;
    int w = options_.width, h = options_.height;
    if (options_.video != VideoMode::None) {
        std::string error;
        video_ = Video::acquire(options_.video, w, h, &error);
        if (!video_) throw std::runtime_error(error);
        w = video_->width();
        h = video_->height();
        gpu = std::make_unique<GpuBackend>(log_);
        gpu->set_offscreen_window(options_.video == VideoMode::Offscreen);
        device_->set_system_url_opener(options_.video == VideoMode::Window);
    }
    gfx_ = std::make_unique<Gfx>(std::move(gpu), log_, w, h);
    // Only a paced window run plays through the sound card; every other run uses the frame-exact
    // null device, so voice lines end on known frames whatever the machine.
    audio_ = make_audio(options_.video != VideoMode::Window && !options_.realtime, log_);
    world_ = std::make_unique<World>(types_, rooms_, log_);
    world_->set_graphics(gfx_.get());
    if (options_.trace)
        world_->set_trace([](const std::string& line) {
            // Flushed at once, so a script reading the trace through a pipe sees each line.
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        });
}

Engine::~Engine() {
    world_.reset();
    services_.clear();
    gfx_.reset();
    audio_.reset();
    current_engine = nullptr;
}

std::filesystem::path Engine::asset(std::string_view relative) const {
    const std::filesystem::path rel(relative);
    if (relative.empty() || rel.is_absolute()) return {};
    for (const auto& part : rel)
        if (part == "..") return {};
    return options_.assets_dir / rel;
}

void Engine::post_after(int frames, Message message) {
    scheduled_.emplace_back(world_->frame() + static_cast<std::uint64_t>(std::max(0, frames)),
                            std::move(message));
}

std::pair<double, double> Engine::window_to_room(double wx, double wy) const {
    const Rect app = gfx_->app_rect();
    const Rect view = gfx_->view();
    if (app.w <= 0 || app.h <= 0) return {view.x, view.y};
    return {view.x + (wx - app.x) / app.w * view.w, view.y + (wy - app.y) / app.h * view.h};
}

std::pair<double, double> Engine::room_to_window(double rx, double ry) const {
    const Rect app = gfx_->app_rect();
    const Rect view = gfx_->view();
    if (view.w <= 0 || view.h <= 0) return {app.x, app.y};
    return {app.x + (rx - view.x) / view.w * app.w, app.y + (ry - view.y) / view.h * app.h};
}

std::pair<double, double> Engine::window_to_gui(double wx, double wy) const {
    return {wx * gfx_->gui_width() / std::max(1, gfx_->window_width()),
            wy * gfx_->gui_height() / std::max(1, gfx_->window_height())};
}

void Engine::start(std::string_view first_room) {
    world_->start(first_room);
    world_->apply_room_change();
}

void Engine::run_frame() {
    using clock = std::chrono::steady_clock;
    const auto t0 = clock::now();
    World& w = *world_;
    w.begin_frame();
    clock_.advance_frame(1000.0 / frame_rate);
    resized_ = false;
    if (video_) {
        const Video::Polled p = video_->poll(input_);
        if (p.quit) window_closed_ = true;
        if (p.resized) {
            resized_ = true;
            gfx_->set_window_size(video_->width(), video_->height());
        }
        if (p.exposed) gfx_->invalidate();
    }
    for (auto& s : services_) s.second->on_frame();
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->first <= w.frame()) {
            w.post(std::move(it->second));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    input_.begin_frame();

    w.run_event(EventKind::BeginStep);
    w.run_alarms();
    w.run_keys(input_.keys_pressed());
    w.run_mouse(input_.wheel_direction(), input_.right_pressed());
    w.run_event(EventKind::Step);
    w.run_paths();
    w.run_event(EventKind::EndStep);
    w.run_animations();
    w.run_messages();
    audio_->update(1.0 / frame_rate);
    const auto t1 = clock::now();

    const RoomDef* room = w.room_def();
    gfx_->begin_frame(room ? room->clear_color : c_black);
    gfx_->begin_room_draw();
    w.run_draw(EventKind::DrawBegin);
    w.run_draw(EventKind::Draw);
    w.run_draw(EventKind::DrawEnd);
    gfx_->end_room_draw();
    gfx_->begin_post_draw();
    w.run_draw(EventKind::PostDraw);
    gfx_->begin_gui();
    w.run_draw(EventKind::DrawGui);
    // A frame that repeats the last picture is not presented: the window keeps showing it.
    if (gfx_->end_frame() && video_) video_->swap();
    const auto t2 = clock::now();

    const bool entering = w.room_change_pending();
    w.apply_room_change();
    w.collect_garbage();
    if (entering) heap_trim_frame_ = w.frame() + heap_trim_delay;
    else if (w.frame() == heap_trim_frame_) give_back_heap();
    const auto t3 = clock::now();
    if (options_.frame_stats) {
        stats_.update_ms.push_back(
            std::chrono::duration<double, std::milli>((t1 - t0) + (t3 - t2)).count());
        stats_.draw_ms.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
}

bool Engine::finished() const {
    if (window_closed_ || device_->quit_requested()) return true;
    return options_.frames > 0 && static_cast<long>(world_->frame()) >= options_.frames;
}

int Engine::run() {
    using clock = std::chrono::steady_clock;
    const bool paced = options_.video == VideoMode::Window || options_.realtime;
    const auto frame_time = std::chrono::microseconds(1000000 / frame_rate);
    auto next = clock::now();
    // --dump-entities: the frames still to list, in order.
    const std::vector<long>& dumps = options_.dump_entities;
    auto dump = dumps.begin();
    auto dump_due = [&] {
        while (dump != dumps.end() && *dump < static_cast<long>(world_->frame())) ++dump;
        if (dump == dumps.end() || *dump != static_cast<long>(world_->frame())) return;
        for (const std::string& line : entity_lines(*this)) std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        ++dump;
    };
    dump_due();
    while (!finished()) {
        const bool last = options_.frames > 0 &&
                          static_cast<long>(world_->frame()) + 1 == options_.frames;
        if (last && !options_.screenshot.empty()) gfx_->request_screenshot(options_.screenshot);
        run_frame();
        dump_due();
        if (paced) {
            next += frame_time;
            const auto now = clock::now();
            if (next > now) std::this_thread::sleep_for(next - now);
            else next = now;
        }
    }
    int code = 0;
    if (!options_.screenshot.empty() && !gfx_->take_screenshot_result()) {
        std::fprintf(stderr, "letter-trail: the screenshot %s was not written\n",
                     options_.screenshot.c_str());
        code = 1;
    }
    if (dump != dumps.end())
        std::fprintf(stderr, "letter-trail: the run ended before frame %ld of --dump-entities\n",
                     *dump);
    std::printf("room %s frame %llu\n", world_->room().c_str(),
                static_cast<unsigned long long>(world_->frame()));
    if (options_.frame_stats) std::printf("%s\n", stats_.summary().c_str());
    std::fflush(stdout);
    return code;
}

}  // namespace lt
