#include "platform/gfx/gfx.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/gfx/gpu_backend.h"
#include "platform/gfx/png.h"
#include "platform/skeleton/skeleton.h"

namespace lt {
namespace {

constexpr double pi = 3.14159265358979323846;

GpuVertex vertex(double x, double y, float u, float v, const Rgba& c) {
    return {static_cast<float>(x), static_cast<float>(y), u, v, c.r, c.g, c.b, c.a};
}

}  // namespace

Gfx::Gfx(std::unique_ptr<GpuBackend> gpu, Log& log, int window_w, int window_h)
    : gpu_(std::move(gpu)),
      log_(log),
      sprites_(gpu_.get()),
      window_w_(window_w),
      window_h_(window_h),
      port_w_(window_w),
      port_h_(window_h),
      gui_w_(window_w),
      gui_h_(window_h) {}

Gfx::~Gfx() {
    for (auto& t : targets_)
        if (t.live && t.handle && gpu_) gpu_->free_target(t.handle);
}

void Gfx::set_window_size(int w, int h) {
    window_w_ = w;
    window_h_ = h;
}

void Gfx::set_view(double x, double y, double w, double h) { view_ = {x, y, w, h}; }

void Gfx::set_port_size(int w, int h) {
    port_w_ = std::max(1, w);
    port_h_ = std::max(1, h);
}

void Gfx::set_gui_size(double w, double h) {
    gui_w_ = w;
    gui_h_ = h;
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

// ---- frame phases ----

void Gfx::begin_frame(int clear_color) {
    stats_ = {};
    if (!gpu_) return;
    gpu_->stats() = {};
    const TargetSlot* app = slot(app_surface_);
    if (!app || app->w != port_w_ || app->h != port_h_) {
        free_target(app_surface_);
        app_surface_ = create_target(port_w_, port_h_);
    }
    space_ = Space::Room;
    current_target_ = no_target;
    apply_space();
    gpu_->set_blend(Blend::Normal);
    blend_ = Blend::Normal;
    gpu_->clear(to_rgba(clear_color, 1));
}

void Gfx::apply_space() {
    if (!gpu_) return;
    if (current_target_.valid()) {
        if (const TargetSlot* s = slot(current_target_)) {
            gpu_->bind_target(s->handle, s->w, s->h);
            gpu_->set_projection(0, 0, s->w, s->h);
            return;
        }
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

void Gfx::begin_room_draw() {
    space_ = Space::Room;
    apply_space();
}

void Gfx::end_room_draw() {
    if (!gpu_) return;
    current_target_ = no_target;
    space_ = Space::Window;
    apply_space();
    gpu_->clear({0, 0, 0, 1});
    if (app_surface_drawing_) {
        const Rect r = app_rect();
        const Blend old = blend_;
        set_blend(Blend::Off);
        draw_target_stretched(app_surface_, r.x, r.y, r.w, r.h);
        set_blend(old);
    }
}

void Gfx::begin_post_draw() {
    space_ = Space::Window;
    apply_space();
}

void Gfx::begin_gui() {
    space_ = Space::Gui;
    apply_space();
}

void Gfx::request_screenshot(const std::filesystem::path& file) { screenshot_file_ = file; }

void Gfx::end_frame() {
    if (!gpu_) return;
    gpu_->flush();
    stats_.draw_calls = gpu_->stats().draw_calls;
    if (!screenshot_file_.empty()) {
        current_target_ = no_target;
        space_ = Space::Window;
        apply_space();
        auto pixels = gpu_->read_pixels(0, 0, window_w_, window_h_);
        for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
        screenshot_ok_ = write_png(screenshot_file_, window_w_, window_h_, pixels.data());
        if (!screenshot_ok_) log_.debug_output("[gfx] cannot write " + screenshot_file_.string());
        screenshot_file_.clear();
    }
}

// ---- state ----

void Gfx::set_blend(Blend mode) {
    blend_ = mode;
    if (gpu_) gpu_->set_blend(mode);
}

void Gfx::set_color_write(bool r, bool g, bool b, bool a) {
    if (gpu_) gpu_->set_color_write(r, g, b, a);
}

ShaderId Gfx::shader(const std::string&) { return {}; }
void Gfx::set_shader(ShaderId) {}
void Gfx::reset_shader() {}
void Gfx::set_uniform(const std::string&, std::vector<float>) {}

// ---- render targets ----

TargetId Gfx::create_target(int w, int h) {
    if (w <= 0 || h <= 0 || w > max_image_side || h > max_image_side) {
        log_.debug_output("[gfx] render target size " + std::to_string(w) + "x" +
                          std::to_string(h) + " refused");
        return no_target;
    }
    std::uint32_t handle = 0;
    if (gpu_) {
        handle = gpu_->create_target(w, h);
        if (!handle) return no_target;
        apply_space();
    }
    std::uint32_t index = 0;
    while (index < targets_.size() && targets_[index].live) ++index;
    if (index == targets_.size()) targets_.emplace_back();
    TargetSlot& s = targets_[index];
    s.w = w;
    s.h = h;
    s.handle = handle;
    s.live = true;
    return {index, s.generation};
}

bool Gfx::target_exists(TargetId t) const { return slot(t) != nullptr; }
int Gfx::target_width(TargetId t) const { return slot(t) ? slot(t)->w : 0; }
int Gfx::target_height(TargetId t) const { return slot(t) ? slot(t)->h : 0; }

void Gfx::free_target(TargetId t) {
    if (!slot(t)) return;
    TargetSlot& s = targets_[t.index];
    if (gpu_ && s.handle) gpu_->free_target(s.handle);
    s.live = false;
    s.handle = 0;
    ++s.generation;
    if (current_target_ == t) {
        current_target_ = no_target;
        apply_space();
    }
}

void Gfx::set_target(TargetId t) {
    if (!slot(t)) {
        log_.debug_output("[gfx] set_target: no such render target");
        return;
    }
    current_target_ = t;
    apply_space();
}

void Gfx::reset_target() {
    current_target_ = no_target;
    apply_space();
}

void Gfx::clear(int color, double alpha) {
    if (gpu_) gpu_->clear(to_rgba(color, alpha));
}

std::vector<std::uint8_t> Gfx::read_target(TargetId t) {
    const TargetSlot* s = slot(t);
    if (!s) return {};
    if (!gpu_) return std::vector<std::uint8_t>(static_cast<std::size_t>(s->w) * s->h * 4, 0);
    gpu_->bind_target(s->handle, s->w, s->h);
    auto pixels = gpu_->read_pixels(0, 0, s->w, s->h);
    apply_space();
    return pixels;
}

void Gfx::write_target(TargetId t, const std::vector<std::uint8_t>& rgba) {
    const TargetSlot* s = slot(t);
    if (!s || !gpu_ || rgba.size() != static_cast<std::size_t>(s->w) * s->h * 4) return;
    gpu_->write_texture(gpu_->target_texture(s->handle), s->w, s->h, rgba.data());
}

bool Gfx::save_target_png(TargetId t, const std::filesystem::path& file) {
    const TargetSlot* s = slot(t);
    if (!s) return false;
    auto pixels = read_target(t);
    return write_png(file, s->w, s->h, pixels.data());
}

std::pair<int, double> Gfx::read_pixel(TargetId t, int x, int y) {
    const TargetSlot* s = slot(t);
    if (!s || !gpu_ || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0.0};
    gpu_->bind_target(s->handle, s->w, s->h);
    auto p = gpu_->read_pixels(x, y, 1, 1);
    apply_space();
    return {make_color_rgb(p[0], p[1], p[2]), p[3] / 255.0};
}

SpriteId Gfx::sprite_from_target(TargetId t, int x, int y, int w, int h) {
    const TargetSlot* s = slot(t);
    if (!s || w <= 0 || h <= 0) return no_sprite;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 255);
    if (gpu_) {
        gpu_->bind_target(s->handle, s->w, s->h);
        pixels = gpu_->read_pixels(x, y, w, h);
        apply_space();
    }
    return sprites_.add_pixels("target", w, h, pixels);
}

// ---- sprites ----

void Gfx::draw_sprite(SpriteId id, double frame, double x, double y, const SpriteStyle& st) {
    if (!gpu_) return;
    const Sprite* s = sprites_.get(id);
    if (s && s->is_skeleton()) {
        draw_skeleton_setup(*this, *s->skeleton, x, y, st);
        return;
    }
    if (!s || s->frames.empty()) return;
    if (s->nine.enabled) {
        const double w = s->width * st.xscale, h = s->height * st.yscale;
        draw_sprite_nine(id, frame, x - s->xorigin * st.xscale, y - s->yorigin * st.yscale, w, h,
                         st.color, st.alpha);
        return;
    }
    draw_region(*s, frame, 0, 0, s->width, s->height, x, y, s->xorigin, s->yorigin, st);
}

void Gfx::draw_sprite_part(SpriteId id, double frame, double left, double top, double w, double h,
                           double x, double y, const SpriteStyle& st) {
    if (!gpu_) return;
    const Sprite* s = sprites_.get(id);
    if (!s || s->frames.empty() || w <= 0 || h <= 0) return;
    draw_region(*s, frame, left, top, w, h, x, y, 0, 0, st);
}

void Gfx::draw_region(const Sprite& sprite, double frame, double left, double top, double w,
                      double h, double x, double y, double ox, double oy, const SpriteStyle& st) {
    const Sprite* s = &sprite;
    if (s->frames.empty() || w <= 0 || h <= 0) return;
    const int count = static_cast<int>(s->frames.size());
    const int f = ((static_cast<int>(std::floor(frame)) % count) + count) % count;
    const SpriteFrame& fr = s->frames[static_cast<std::size_t>(f)];
    if (!fr.texture) return;
    const float tw = static_cast<float>(fr.texture->width());
    const float th = static_cast<float>(fr.texture->height());
    const float u0 = static_cast<float>(fr.x + left) / tw, v0 = static_cast<float>(fr.y + top) / th;
    const float u1 = static_cast<float>(fr.x + left + w) / tw;
    const float v1 = static_cast<float>(fr.y + top + h) / th;
    const double lx[4] = {-ox, w - ox, w - ox, -ox};
    const double ly[4] = {-oy, -oy, h - oy, h - oy};
    const double a = st.angle * pi / 180.0, ca = std::cos(a), sa = std::sin(a);
    double px[4], py[4];
    for (int i = 0; i < 4; ++i) {
        const double sx = lx[i] * st.xscale, sy = ly[i] * st.yscale;
        px[i] = x + sx * ca + sy * sa;
        py[i] = y - sx * sa + sy * ca;
    }
    const Rgba c = to_rgba(st.color, st.alpha * draw_alpha_);
    const GpuVertex v[6] = {vertex(px[0], py[0], u0, v0, c), vertex(px[1], py[1], u1, v0, c),
                            vertex(px[2], py[2], u1, v1, c), vertex(px[0], py[0], u0, v0, c),
                            vertex(px[2], py[2], u1, v1, c), vertex(px[3], py[3], u0, v1, c)};
    gpu_->triangles(fr.texture->handle(), v, 6);
    stats_.sprites++;
}

void Gfx::draw_sprite_stretched(SpriteId id, double frame, double x, double y, double w, double h,
                                int color, double alpha) {
    const Sprite* s = sprites_.get(id);
    if (!gpu_ || !s || s->width <= 0 || s->height <= 0) return;
    const double xs = w / s->width, ys = h / s->height;
    draw_region(*s, frame, 0, 0, s->width, s->height, x, y, 0, 0, {xs, ys, 0, color, alpha});
}

void Gfx::draw_sprite_pos(SpriteId id, double frame, const std::array<double, 8>& c,
                          double alpha) {
    if (!gpu_) return;
    const Sprite* s = sprites_.get(id);
    if (!s || s->frames.empty()) return;
    const int count = static_cast<int>(s->frames.size());
    const int f = ((static_cast<int>(std::floor(frame)) % count) + count) % count;
    const SpriteFrame& fr = s->frames[static_cast<std::size_t>(f)];
    if (!fr.texture) return;
    const float tw = static_cast<float>(fr.texture->width());
    const float th = static_cast<float>(fr.texture->height());
    const float u0 = fr.x / tw, v0 = fr.y / th, u1 = (fr.x + fr.w) / tw, v1 = (fr.y + fr.h) / th;
    const Rgba col = to_rgba(c_white, alpha * draw_alpha_);
    const GpuVertex v[6] = {vertex(c[0], c[1], u0, v0, col), vertex(c[2], c[3], u1, v0, col),
                            vertex(c[4], c[5], u1, v1, col), vertex(c[0], c[1], u0, v0, col),
                            vertex(c[4], c[5], u1, v1, col), vertex(c[6], c[7], u0, v1, col)};
    gpu_->triangles(fr.texture->handle(), v, 6);
}

void Gfx::draw_sprite_nine(SpriteId id, double frame, double x, double y, double w, double h,
                           int color, double alpha) {
    if (!gpu_) return;
    const Sprite* s = sprites_.get(id);
    if (!s || s->frames.empty()) return;
    const NineSlice n = s->nine;
    // Borders shrink together when the box is smaller than them.
    const double kx = std::min(1.0, w / std::max(1, n.left + n.right));
    const double ky = std::min(1.0, h / std::max(1, n.top + n.bottom));
    const double src_x[4] = {0, static_cast<double>(n.left), static_cast<double>(s->width - n.right),
                             static_cast<double>(s->width)};
    const double src_y[4] = {0, static_cast<double>(n.top), static_cast<double>(s->height - n.bottom),
                             static_cast<double>(s->height)};
    const double dst_x[4] = {x, x + n.left * kx, x + w - n.right * kx, x + w};
    const double dst_y[4] = {y, y + n.top * ky, y + h - n.bottom * ky, y + h};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const double sw = src_x[c + 1] - src_x[c], sh = src_y[r + 1] - src_y[r];
            const double dw = dst_x[c + 1] - dst_x[c], dh = dst_y[r + 1] - dst_y[r];
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            draw_region(*s, frame, src_x[c], src_y[r], sw, sh, dst_x[c], dst_y[r], 0, 0,
                        {dw / sw, dh / sh, 0, color, alpha});
        }
}

void Gfx::draw_target_stretched(TargetId t, double x, double y, double w, double h, int color,
                                double alpha) {
    const TargetSlot* s = slot(t);
    if (!gpu_ || !s) return;
    const Rgba c = to_rgba(color, alpha * draw_alpha_);
    const GpuVertex v[6] = {vertex(x, y, 0, 0, c),         vertex(x + w, y, 1, 0, c),
                            vertex(x + w, y + h, 1, 1, c), vertex(x, y, 0, 0, c),
                            vertex(x + w, y + h, 1, 1, c), vertex(x, y + h, 0, 1, c)};
    gpu_->triangles(gpu_->target_texture(s->handle), v, 6);
}

void Gfx::draw_target(TargetId t, double x, double y, double xscale, double yscale, int color,
                      double alpha) {
    const TargetSlot* s = slot(t);
    if (!s) return;
    draw_target_stretched(t, x, y, s->w * xscale, s->h * yscale, color, alpha);
}

// ---- shapes ----

void Gfx::draw_rect(double x1, double y1, double x2, double y2, int color, double alpha,
                    bool outline) {
    if (!gpu_) return;
    if (outline) {
        draw_line(x1, y1, x2, y1, 1, color, alpha);
        draw_line(x2, y1, x2, y2, 1, color, alpha);
        draw_line(x2, y2, x1, y2, 1, color, alpha);
        draw_line(x1, y2, x1, y1, 1, color, alpha);
        return;
    }
    const Rgba c = to_rgba(color, alpha * draw_alpha_);
    const GpuVertex v[6] = {vertex(x1, y1, 0, 0, c), vertex(x2, y1, 1, 0, c),
                            vertex(x2, y2, 1, 1, c), vertex(x1, y1, 0, 0, c),
                            vertex(x2, y2, 1, 1, c), vertex(x1, y2, 0, 1, c)};
    gpu_->triangles(0, v, 6);
}

void Gfx::draw_circle(double x, double y, double r, int color, double alpha, bool outline) {
    if (!gpu_ || r <= 0) return;
    const int segments = std::clamp(static_cast<int>(r / 2), 24, 96);
    const Rgba c = to_rgba(color, alpha * draw_alpha_);
    std::vector<GpuVertex> v;
    v.reserve(static_cast<std::size_t>(segments) * 6);
    for (int i = 0; i < segments; ++i) {
        const double a0 = 2 * pi * i / segments, a1 = 2 * pi * (i + 1) / segments;
        if (outline) {
            const double ri = r - 1;
            const GpuVertex q[6] = {
                vertex(x + std::cos(a0) * ri, y + std::sin(a0) * ri, 0, 0, c),
                vertex(x + std::cos(a0) * r, y + std::sin(a0) * r, 0, 0, c),
                vertex(x + std::cos(a1) * r, y + std::sin(a1) * r, 0, 0, c),
                vertex(x + std::cos(a0) * ri, y + std::sin(a0) * ri, 0, 0, c),
                vertex(x + std::cos(a1) * r, y + std::sin(a1) * r, 0, 0, c),
                vertex(x + std::cos(a1) * ri, y + std::sin(a1) * ri, 0, 0, c)};
            v.insert(v.end(), q, q + 6);
        } else {
            v.push_back(vertex(x, y, 0, 0, c));
            v.push_back(vertex(x + std::cos(a0) * r, y + std::sin(a0) * r, 0, 0, c));
            v.push_back(vertex(x + std::cos(a1) * r, y + std::sin(a1) * r, 0, 0, c));
        }
    }
    gpu_->triangles(0, v.data(), v.size());
}

void Gfx::draw_line(double x1, double y1, double x2, double y2, double width, int color,
                    double alpha) {
    if (!gpu_) return;
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len <= 0) return;
    const double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
    const Rgba c = to_rgba(color, alpha * draw_alpha_);
    const GpuVertex v[6] = {vertex(x1 + nx, y1 + ny, 0, 0, c), vertex(x2 + nx, y2 + ny, 0, 0, c),
                            vertex(x2 - nx, y2 - ny, 0, 0, c), vertex(x1 + nx, y1 + ny, 0, 0, c),
                            vertex(x2 - nx, y2 - ny, 0, 0, c), vertex(x1 - nx, y1 - ny, 0, 0, c)};
    gpu_->triangles(0, v, 6);
}

void Gfx::draw_triangle_strip(const std::vector<ColorVertex>& in) {
    if (!gpu_ || in.size() < 3) return;
    std::vector<GpuVertex> v;
    v.reserve((in.size() - 2) * 3);
    for (std::size_t i = 0; i + 2 < in.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k) {
            const ColorVertex& p = in[i + k];
            v.push_back(vertex(p.x, p.y, 0, 0, to_rgba(p.color, p.alpha * draw_alpha_)));
        }
    gpu_->triangles(0, v.data(), v.size());
}

void Gfx::draw_triangles(const Texture& texture, const std::vector<TexturedVertex>& in,
                         bool premultiplied) {
    if (!gpu_ || in.size() < 3) return;
    std::vector<GpuVertex> v;
    v.reserve(in.size() - in.size() % 3);
    for (std::size_t i = 0; i + 2 < in.size(); i += 3)
        for (std::size_t k = 0; k < 3; ++k) {
            const TexturedVertex& p = in[i + k];
            Rgba c = to_rgba(p.color, p.alpha * draw_alpha_);
            if (premultiplied) {
                c.r *= c.a;
                c.g *= c.a;
                c.b *= c.a;
            }
            v.push_back(vertex(p.x, p.y, p.u, p.v, c));
        }
    gpu_->triangles(texture.handle(), v.data(), v.size());
}

}  // namespace lt
