// The drawing front: window, view, frame phases, state and shaders. Render targets are in
// gfx_targets.cpp, sprites and shapes in gfx_draw.cpp.

#include "platform/gfx/gfx.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/gfx/gpu_backend.h"
#include "platform/gfx/png.h"
#include "platform/gfx/shader_library.h"

namespace lt {

Gfx::Gfx(std::unique_ptr<GpuBackend> gpu, Log& log, int window_w, int window_h)
    : gpu_(std::move(gpu)),
      log_(log),
      sprites_(gpu_.get()),
      window_w_(window_w),
      window_h_(window_h),
      port_w_(std::max(1, window_w)),
      port_h_(std::max(1, window_h)),
      gui_w_(window_w),
      gui_h_(window_h) {}

Gfx::~Gfx() {
    if (!gpu_) return;
    for (auto& t : targets_)
        if (t.live && t.handle) gpu_->free_target(t.handle);
    for (auto& b : buffers_)
        if (b.live && b.handle) gpu_->free_buffer(b.handle);
}

void Gfx::report(const std::string& what) {
    if (reported_.size() >= 512 || !reported_.insert(what).second) return;
    log_.debug_output("[gfx] " + what);
}

void Gfx::set_window_size(int w, int h) {
    window_w_ = std::max(1, w);
    window_h_ = std::max(1, h);
    invalidate();
}

void Gfx::invalidate() {
    if (gpu_) gpu_->invalidate();
}

void Gfx::set_view(double x, double y, double w, double h) {
    if (!(w > 0) || !(h > 0)) {
        report("a view of size " + std::to_string(w) + "x" + std::to_string(h) + " refused");
        return;
    }
    view_ = {x, y, w, h};
    if (space_ == Space::Room) apply_space();
}

void Gfx::set_port_size(int w, int h) {
    port_w_ = std::clamp(w, 1, max_image_side);
    port_h_ = std::clamp(h, 1, max_image_side);
}

void Gfx::set_gui_size(double w, double h) {
    if (!(w > 0) || !(h > 0)) return;
    gui_w_ = w;
    gui_h_ = h;
    if (space_ == Space::Gui) apply_space();
}

Rect Gfx::app_rect() const {
    const double scale = std::min(static_cast<double>(window_w_) / port_w_,
                                  static_cast<double>(window_h_) / port_h_);
    const double w = port_w_ * scale, h = port_h_ * scale;
    return {(window_w_ - w) / 2, (window_h_ - h) / 2, w, h};
}

const Gfx::TargetSlot* Gfx::slot(TargetId t) const {
    if (!t.valid() || t.index >= targets_.size()) return nullptr;
    const TargetSlot& s = targets_[t.index];
    return (s.live && s.generation == t.generation) ? &s : nullptr;
}

Gfx::TargetSlot* Gfx::slot(TargetId t) {
    return const_cast<TargetSlot*>(static_cast<const Gfx*>(this)->slot(t));
}

TargetId Gfx::current_target() const {
    return target_stack_.empty() ? no_target : target_stack_.back();
}

void Gfx::apply_space() {
    if (!gpu_) return;
    if (const TargetSlot* s = slot(current_target())) {
        gpu_->bind_target(s->handle, s->w, s->h);
        gpu_->set_projection(0, 0, s->w, s->h);
        return;
    }
    switch (space_) {
        case Space::Room:
            if (const TargetSlot* s = slot(app_surface_)) {
                gpu_->bind_target(s->handle, s->w, s->h);
                gpu_->set_projection(view_.x, view_.y, view_.w, view_.h);
            }
            break;
        case Space::Window:
            gpu_->bind_window(window_w_, window_h_);
            gpu_->set_projection(0, 0, window_w_, window_h_);
            break;
        case Space::Gui:
            gpu_->bind_window(window_w_, window_h_);
            gpu_->set_projection(0, 0, gui_w_, gui_h_);
            break;
    }
}

// ---- frame phases ----

void Gfx::begin_frame(int clear_color) {
    reset_stats();
    if (!target_stack_.empty()) {
        report("a render target was still set when the frame began");
        target_stack_.clear();
    }
    set_blend(Blend::Normal);
    set_color_write(true, true, true, true);
    reset_shader();
    space_ = Space::Room;
    if (!gpu_) return;
    const TargetSlot* app = slot(app_surface_);
    if (!app || app->w != port_w_ || app->h != port_h_) {
        if (app) {
            gpu_->free_target(app->handle);
            TargetSlot& s = targets_[app_surface_.index];
            s.live = false;
            s.handle = 0;
            ++s.generation;
        }
        app_surface_ = create_target(port_w_, port_h_);
        if (const TargetSlot* made = slot(app_surface_)) gpu_->set_frame_surface(made->handle);
    }
    apply_space();
    gpu_->clear(to_rgba(clear_color, 1));
}

void Gfx::begin_room_draw() {
    space_ = Space::Room;
    apply_space();
}

void Gfx::end_room_draw() {
    if (!target_stack_.empty()) {
        report("a render target was still set when the room's drawing ended");
        target_stack_.clear();
    }
    space_ = Space::Window;
    if (!gpu_) return;
    apply_space();
    const TargetSlot* app = slot(app_surface_);
    const Rect r = app_rect();
    // Black bars beside the picture; a picture that fills the window needs no clearing first.
    const bool fills = r.x <= 0.01 && r.y <= 0.01 && r.x + r.w >= window_w_ - 0.01 &&
                       r.y + r.h >= window_h_ - 0.01;
    if (!app_surface_drawing_ || !app || !fills) gpu_->clear({0, 0, 0, 1});
    if (!app_surface_drawing_ || !app) return;
    // The platform's own copy, whatever state the room's drawing left set.
    gpu_->set_blend(Blend::Off);
    gpu_->set_color_write(true, true, true, true);
    gpu_->use_program(0);
    GpuVertex* v = gpu_->append(gpu_->target_texture(app->handle), 6);
    const GpuVertex a = gpu_vertex(r.x, r.y, 0, 0, c_white, 1);
    const GpuVertex b = gpu_vertex(r.x + r.w, r.y, 1, 0, c_white, 1);
    const GpuVertex c = gpu_vertex(r.x + r.w, r.y + r.h, 1, 1, c_white, 1);
    const GpuVertex d = gpu_vertex(r.x, r.y + r.h, 0, 1, c_white, 1);
    v[0] = a, v[1] = b, v[2] = c, v[3] = a, v[4] = c, v[5] = d;
    gpu_->set_blend(blend_);
    gpu_->set_color_write(color_write_[0], color_write_[1], color_write_[2], color_write_[3]);
    gpu_->use_program(drawing() ? program_of(shader_) : 0);
}

void Gfx::begin_post_draw() {
    space_ = Space::Window;
    apply_space();
}

void Gfx::begin_gui() {
    space_ = Space::Gui;
    apply_space();
}

void Gfx::request_screenshot(const std::filesystem::path& file) {
    screenshot_file_ = file;
}

bool Gfx::end_frame() {
    if (!target_stack_.empty()) {
        report("a render target was still set when the frame ended");
        target_stack_.clear();
        apply_space();
    }
    stats_.presented = false;
    if (!gpu_) return false;
    // A screenshot is read from a frame that was drawn.
    stats_.presented = gpu_->end_frame(!screenshot_file_.empty());
    stats_.draw_calls = gpu_->stats().draw_calls;
    if (!screenshot_file_.empty()) {
        space_ = Space::Window;
        apply_space();
        auto pixels = gpu_->read_pixels(0, 0, window_w_, window_h_);
        for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
        screenshot_ok_ = write_png(screenshot_file_, window_w_, window_h_, pixels.data());
        if (!screenshot_ok_) log_.debug_output("[gfx] cannot write " + screenshot_file_.string());
        screenshot_file_.clear();
    }
    return stats_.presented;
}

void Gfx::flush() {
    if (gpu_) gpu_->flush();
}

DrawStats Gfx::stats() const {
    DrawStats s = stats_;
    if (gpu_) s.draw_calls = gpu_->stats().draw_calls;
    return s;
}

void Gfx::reset_stats() {
    stats_ = {};
    if (gpu_) gpu_->stats() = {};
}

// ---- state ----

void Gfx::set_blend(Blend mode) {
    blend_ = mode;
    if (gpu_) gpu_->set_blend(mode);
}

void Gfx::set_color_write(bool r, bool g, bool b, bool a) {
    color_write_ = {r, g, b, a};
    if (gpu_) gpu_->set_color_write(r, g, b, a);
}

// ---- shaders ----

int Gfx::program_of(ShaderId id) {
    if (!gpu_ || !id.valid() || id.index >= static_cast<int>(shaders_.size())) return -1;
    ShaderSlot& s = shaders_[static_cast<std::size_t>(id.index)];
    if (s.program < 0 && !s.failed) {
        std::string error;
        s.program = gpu_->create_program(s.body, &error);
        if (s.program < 0) {
            s.failed = true;
            log_.debug_output("[gfx] shader " + s.name + " failed to compile: " + error);
        }
    }
    return s.program;
}

ShaderId Gfx::shader(const std::string& name) {
    int index = -1;
    for (std::size_t i = 0; i < shaders_.size(); ++i)
        if (shaders_[i].name == name) index = static_cast<int>(i);
    if (index < 0) {
        const std::string_view body = builtin_shader_body(name);
        if (body.empty()) {
            report("unknown shader " + name);
            return {};
        }
        shaders_.push_back({name, std::string(body)});
        index = static_cast<int>(shaders_.size()) - 1;
    }
    const ShaderId id{index};
    if (shaders_[static_cast<std::size_t>(index)].failed || (gpu_ && program_of(id) < 0)) return {};
    return id;
}

ShaderId Gfx::add_shader(const std::string& name, const std::string& fragment_body) {
    for (auto& s : shaders_)
        if (s.name == name) {
            report("shader " + name + " is already defined");
            return shader(name);
        }
    shaders_.push_back({name, fragment_body});
    const ShaderId id{static_cast<int>(shaders_.size()) - 1};
    if (gpu_ && program_of(id) < 0) return {};
    return id;
}

void Gfx::set_shader(ShaderId id) {
    shader_ = id;
    const bool ok = id.valid() && id.index < static_cast<int>(shaders_.size()) &&
                    !shaders_[static_cast<std::size_t>(id.index)].failed;
    shader_broken_ = !ok;
    if (!ok) {
        report("a shader that does not exist was set; drawing nothing until it is reset");
        return;
    }
    if (gpu_) gpu_->use_program(program_of(id));
}

void Gfx::reset_shader() {
    shader_ = {};
    shader_broken_ = false;
    if (gpu_) gpu_->use_program(0);
}

void Gfx::set_uniform(const std::string& name, std::vector<float> values) {
    if (!shader_.valid()) {
        if (!shader_broken_) report("set_uniform " + name + " with no shader set");
        return;
    }
    set_uniform(shader_, name, std::move(values));
}

void Gfx::set_uniform(ShaderId id, const std::string& name, std::vector<float> values) {
    const int program = program_of(id);
    if (program < 0 || values.empty()) return;
    if (!gpu_->set_uniform(program, name, values.data(), values.size()))
        report("shader " + shaders_[static_cast<std::size_t>(id.index)].name +
               " has no parameter " + name);
}

void Gfx::set_sampler(const std::string& name, SpriteId sprite, double frame, bool repeat) {
    const int program = program_of(shader_);
    if (program < 0) return;
    // Tiling needs the picture's own texture, not a place in an atlas page.
    if (repeat) sprites_.ensure_own_texture(sprite);
    const SpriteFrame* f = frame_of(sprite, frame);
    if (!f || !f->texture) return;
    if (!gpu_->set_sampler(program, name, f->texture->handle(), repeat))
        report("shader " + shaders_[static_cast<std::size_t>(shader_.index)].name +
               " has no sampler " + name);
}

void Gfx::set_sampler(const std::string& name, TargetId target, bool repeat) {
    const int program = program_of(shader_);
    if (program < 0) return;
    const TargetSlot* s = slot(target);
    if (!s) {
        report("set_sampler " + name + ": no such render target");
        return;
    }
    if (!gpu_->set_sampler(program, name, gpu_->target_texture(s->handle), repeat))
        report("shader " + shaders_[static_cast<std::size_t>(shader_.index)].name +
               " has no sampler " + name);
}

}  // namespace lt
