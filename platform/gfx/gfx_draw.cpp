// Sprites, target pictures, shapes, strips and vertex buffers.

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gpu_backend.h"
#include "platform/skeleton/skeleton.h"

namespace lt {
namespace {

constexpr double pi = 3.14159265358979323846;

int frame_index(double frame, int count) {
    if (count <= 1 || !std::isfinite(frame)) return 0;
    double f = std::fmod(std::floor(frame), static_cast<double>(count));
    if (f < 0) f += count;
    return std::clamp(static_cast<int>(f), 0, count - 1);
}

}  // namespace

const SpriteFrame* Gfx::frame_of(SpriteId id, double frame, const Sprite** sprite) {
    const Sprite* s = sprites_.get(id);
    if (!s) {
        if (!id.valid()) return nullptr;  // no sprite set: nothing to draw
        report("no sprite " + std::to_string(id.index) + ":" + std::to_string(id.generation) +
               " to draw");
        return nullptr;
    }
    if (sprite) *sprite = s;
    if (s->frames.empty()) return nullptr;  // a skeleton: its entity draws it
    return &s->frames[static_cast<std::size_t>(
        frame_index(frame, static_cast<int>(s->frames.size())))];
}

UvRect Gfx::sprite_uvs(SpriteId id, double frame) const {
    const Sprite* s = sprites_.get(id);
    if (!s || s->frames.empty()) return {};
    const SpriteFrame& f =
        s->frames[static_cast<std::size_t>(frame_index(frame, static_cast<int>(s->frames.size())))];
    int tw = f.sheet_w, th = f.sheet_h;
    if (f.texture) tw = f.texture->width(), th = f.texture->height();
    if (tw <= 0 || th <= 0) return {};
    return {static_cast<float>(f.x) / tw, static_cast<float>(f.y) / th,
            static_cast<float>(f.x + f.w) / tw, static_cast<float>(f.y + f.h) / th};
}

std::pair<double, double> Gfx::sprite_texel_size(SpriteId id, double frame) const {
    const Sprite* s = sprites_.get(id);
    if (!s || s->frames.empty()) return {0, 0};
    const SpriteFrame& f =
        s->frames[static_cast<std::size_t>(frame_index(frame, static_cast<int>(s->frames.size())))];
    int tw = f.sheet_w, th = f.sheet_h;
    if (f.texture) tw = f.texture->width(), th = f.texture->height();
    if (tw <= 0 || th <= 0) tw = s->width, th = s->height;
    return {tw > 0 ? 1.0 / tw : 0, th > 0 ? 1.0 / th : 0};
}

void Gfx::draw_quad(std::uint32_t texture, bool premultiplied, const double* px, const double* py,
                    float u0, float v0, float u1, float v1, int color, double alpha) {
    GpuVertex* v = gpu_->append(texture, 6, premultiplied);
    const GpuVertex a = gpu_vertex(px[0], py[0], u0, v0, color, alpha);
    const GpuVertex b = gpu_vertex(px[1], py[1], u1, v0, color, alpha);
    const GpuVertex c = gpu_vertex(px[2], py[2], u1, v1, color, alpha);
    const GpuVertex d = gpu_vertex(px[3], py[3], u0, v1, color, alpha);
    v[0] = a, v[1] = b, v[2] = c, v[3] = a, v[4] = c, v[5] = d;
}

// ---- sprites ----

void Gfx::draw_sprite(SpriteId id, double frame, double x, double y, const SpriteStyle& st) {
    if (!drawing()) return;
    const Sprite* s = nullptr;
    const SpriteFrame* f = frame_of(id, frame, &s);
    if (s && s->is_skeleton()) {
        draw_skeleton_setup(*this, *s->skeleton, x, y, st);
        return;
    }
    if (!f) return;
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
    if (!drawing()) return;
    const Sprite* s = nullptr;
    if (!frame_of(id, frame, &s)) return;
    // The part is clipped to the frame, and what is cut from its left or top moves the picture.
    const double l = std::max(0.0, left), t = std::max(0.0, top);
    const double r = std::min<double>(left + w, s->width), b = std::min<double>(top + h, s->height);
    if (r <= l || b <= t) return;
    draw_region(*s, frame, l, t, r - l, b - t, x, y, left - l, top - t, st);
}

void Gfx::draw_region(const Sprite& s, double frame, double left, double top, double w, double h,
                      double x, double y, double ox, double oy, const SpriteStyle& st, int seams) {
    if (s.frames.empty() || w <= 0 || h <= 0) return;
    const SpriteFrame& fr =
        s.frames[static_cast<std::size_t>(frame_index(frame, static_cast<int>(s.frames.size())))];
    if (!fr.texture) return;
    if (s.visible && seams == 0 && blend_ != Blend::Off && !shader_.valid()) {
        // Fully transparent texels change nothing under any blend mode of the default program:
        // the quad leaves out the picture's transparent margins, less one texel that filtering
        // still reaches.
        const double l = std::max(left, s.visible->left - 1);
        const double t = std::max(top, s.visible->top - 1);
        const double r = std::min(left + w, s.visible->right + 1);
        const double b = std::min(top + h, s.visible->bottom + 1);
        if (r <= l || b <= t) return;
        ox -= l - left, oy -= t - top;
        left = l, top = t, w = r - l, h = b - t;
    }
    const float tw = static_cast<float>(fr.texture->width());
    const float th = static_cast<float>(fr.texture->height());
    const double ix = (seams & 3) && w > 1 && st.xscale != 1 ? 0.5 : 0;
    const double iy = (seams & 12) && h > 1 && st.yscale != 1 ? 0.5 : 0;
    const float u0 = static_cast<float>(fr.x + left + ((seams & 1) ? ix : 0)) / tw;
    const float v0 = static_cast<float>(fr.y + top + ((seams & 4) ? iy : 0)) / th;
    const float u1 = static_cast<float>(fr.x + left + w - ((seams & 2) ? ix : 0)) / tw;
    const float v1 = static_cast<float>(fr.y + top + h - ((seams & 8) ? iy : 0)) / th;
    const double lx[4] = {-ox, w - ox, w - ox, -ox};
    const double ly[4] = {-oy, -oy, h - oy, h - oy};
    double px[4], py[4];
    if (st.angle == 0) {
        for (int i = 0; i < 4; ++i) {
            px[i] = x + lx[i] * st.xscale;
            py[i] = y + ly[i] * st.yscale;
        }
    } else {
        const double a = st.angle * pi / 180.0, ca = std::cos(a), sa = std::sin(a);
        for (int i = 0; i < 4; ++i) {
            const double sx = lx[i] * st.xscale, sy = ly[i] * st.yscale;
            px[i] = x + sx * ca + sy * sa;
            py[i] = y - sx * sa + sy * ca;
        }
    }
    const double alpha = st.alpha * draw_alpha_;
    // An opaque picture at full opacity replaces what is under it: blending would change nothing
    // and costs a read of every pixel.
    const bool replaces = s.opaque && alpha >= 1 && blend_ == Blend::Normal && !shader_.valid();
    if (replaces) gpu_->set_blend(Blend::Off);
    draw_quad(fr.texture->handle(), s.premultiplied, px, py, u0, v0, u1, v1, st.color, alpha);
    if (replaces) gpu_->set_blend(blend_);
    stats_.sprites++;
}

void Gfx::draw_sprite_stretched(SpriteId id, double frame, double x, double y, double w, double h,
                                int color, double alpha) {
    if (!drawing()) return;
    const Sprite* s = nullptr;
    if (!frame_of(id, frame, &s) || s->width <= 0 || s->height <= 0) return;
    const double xs = w / s->width, ys = h / s->height;
    draw_region(*s, frame, 0, 0, s->width, s->height, x, y, 0, 0, {xs, ys, 0, color, alpha});
}

void Gfx::draw_sprite_pos(SpriteId id, double frame, const std::array<double, 8>& c, double alpha) {
    if (!drawing()) return;
    const Sprite* s = nullptr;
    const SpriteFrame* fr = frame_of(id, frame, &s);
    if (!fr || !fr->texture) return;
    const float tw = static_cast<float>(fr->texture->width());
    const float th = static_cast<float>(fr->texture->height());
    const double px[4] = {c[0], c[2], c[4], c[6]};
    const double py[4] = {c[1], c[3], c[5], c[7]};
    draw_quad(fr->texture->handle(), s->premultiplied, px, py, fr->x / tw, fr->y / th,
              (fr->x + fr->w) / tw, (fr->y + fr->h) / th, c_white, alpha * draw_alpha_);
    stats_.sprites++;
}

void Gfx::draw_sprite_nine(SpriteId id, double frame, double x, double y, double w, double h,
                           int color, double alpha) {
    if (!drawing()) return;
    const Sprite* s = nullptr;
    if (!frame_of(id, frame, &s) || w <= 0 || h <= 0) return;
    const NineSlice n = s->nine;
    // Borders shrink together when the box is smaller than them.
    const double kx = std::min(1.0, w / std::max(1, n.left + n.right));
    const double ky = std::min(1.0, h / std::max(1, n.top + n.bottom));
    const double src_x[4] = {0, static_cast<double>(n.left),
                             static_cast<double>(s->width - n.right),
                             static_cast<double>(s->width)};
    const double src_y[4] = {0, static_cast<double>(n.top),
                             static_cast<double>(s->height - n.bottom),
                             static_cast<double>(s->height)};
    const double dst_x[4] = {x, x + n.left * kx, x + w - n.right * kx, x + w};
    const double dst_y[4] = {y, y + n.top * ky, y + h - n.bottom * ky, y + h};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const double sw = src_x[c + 1] - src_x[c], sh = src_y[r + 1] - src_y[r];
            const double dw = dst_x[c + 1] - dst_x[c], dh = dst_y[r + 1] - dst_y[r];
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            const int seams = (c > 0 ? 1 : 0) | (c < 2 ? 2 : 0) | (r > 0 ? 4 : 0) | (r < 2 ? 8 : 0);
            draw_region(*s, frame, src_x[c], src_y[r], sw, sh, dst_x[c], dst_y[r], 0, 0,
                        {dw / sw, dh / sh, 0, color, alpha}, seams);
        }
}

// ---- target pictures ----

void Gfx::draw_target_ext(TargetId t, double x, double y, const SpriteStyle& st) {
    if (!drawing()) return;
    const TargetSlot* s = slot(t);
    if (!s) {
        report("draw_target: no such render target");
        return;
    }
    const TargetId into = current_target().valid() ? current_target()
                          : space_ == Space::Room  ? app_surface_
                                                   : no_target;
    if (into == t) {
        report("a render target cannot be drawn into itself");
        return;
    }
    const double w = s->w, h = s->h;
    const double lx[4] = {0, w, w, 0}, ly[4] = {0, 0, h, h};
    double px[4], py[4];
    const double a = st.angle * pi / 180.0, ca = std::cos(a), sa = std::sin(a);
    for (int i = 0; i < 4; ++i) {
        const double sx = lx[i] * st.xscale, sy = ly[i] * st.yscale;
        px[i] = x + sx * ca + sy * sa;
        py[i] = y - sx * sa + sy * ca;
    }
    draw_quad(gpu_->target_texture(s->handle), false, px, py, 0, 0, 1, 1, st.color,
              st.alpha * draw_alpha_);
}

void Gfx::draw_target_stretched(TargetId t, double x, double y, double w, double h, int color,
                                double alpha) {
    const TargetSlot* s = slot(t);
    if (!s) {
        if (drawing()) report("draw_target: no such render target");
        return;
    }
    draw_target_ext(t, x, y, {w / s->w, h / s->h, 0, color, alpha});
}

void Gfx::draw_target(TargetId t, double x, double y, double xscale, double yscale, int color,
                      double alpha) {
    draw_target_ext(t, x, y, {xscale, yscale, 0, color, alpha});
}

// ---- shapes ----

void Gfx::draw_rect(double x1, double y1, double x2, double y2, int color, double alpha,
                    bool outline) {
    if (!drawing()) return;
    if (outline) {
        draw_line(x1, y1 + 0.5, x2, y1 + 0.5, 1, color, alpha);
        draw_line(x2 - 0.5, y1 + 1, x2 - 0.5, y2 - 1, 1, color, alpha);
        draw_line(x2, y2 - 0.5, x1, y2 - 0.5, 1, color, alpha);
        draw_line(x1 + 0.5, y2 - 1, x1 + 0.5, y1 + 1, 1, color, alpha);
        return;
    }
    const double px[4] = {x1, x2, x2, x1}, py[4] = {y1, y1, y2, y2};
    draw_quad(0, false, px, py, 0, 0, 1, 1, color, alpha * draw_alpha_);
}

void Gfx::draw_circle(double x, double y, double r, int color, double alpha, bool outline) {
    if (!drawing() || !(r > 0)) return;
    const int segments = std::clamp(static_cast<int>(r / 2), 24, 96);
    const double a = alpha * draw_alpha_;
    const std::size_t per = outline ? 6 : 3;
    GpuVertex* v = gpu_->append(0, static_cast<std::size_t>(segments) * per);
    const double ri = std::max(0.0, r - 1);
    for (int i = 0; i < segments; ++i) {
        const double a0 = 2 * pi * i / segments, a1 = 2 * pi * (i + 1) / segments;
        const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
        if (outline) {
            const GpuVertex p = gpu_vertex(x + c0 * ri, y + s0 * ri, 0, 0, color, a);
            const GpuVertex q = gpu_vertex(x + c0 * r, y + s0 * r, 0, 0, color, a);
            const GpuVertex w = gpu_vertex(x + c1 * r, y + s1 * r, 0, 0, color, a);
            const GpuVertex z = gpu_vertex(x + c1 * ri, y + s1 * ri, 0, 0, color, a);
            *v++ = p, *v++ = q, *v++ = w, *v++ = p, *v++ = w, *v++ = z;
        } else {
            *v++ = gpu_vertex(x, y, 0, 0, color, a);
            *v++ = gpu_vertex(x + c0 * r, y + s0 * r, 0, 0, color, a);
            *v++ = gpu_vertex(x + c1 * r, y + s1 * r, 0, 0, color, a);
        }
    }
}

void Gfx::draw_line(double x1, double y1, double x2, double y2, double width, int color,
                    double alpha) {
    if (!drawing()) return;
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (!(len > 0) || !(width > 0)) return;
    const double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
    const double px[4] = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
    const double py[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
    draw_quad(0, false, px, py, 0, 0, 0, 0, color, alpha * draw_alpha_);
}

void Gfx::draw_triangle_strip(const std::vector<ColorVertex>& in) {
    if (!drawing() || in.size() < 3) return;
    GpuVertex* v = gpu_->append(0, (in.size() - 2) * 3);
    for (std::size_t i = 0; i + 2 < in.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k) {
            const ColorVertex& p = in[i + k];
            *v++ = gpu_vertex(p.x, p.y, 0, 0, p.color, p.alpha * draw_alpha_);
        }
}

void Gfx::draw_triangle_strip(SpriteId sprite, double frame,
                              const std::vector<TexturedVertex>& in) {
    if (!drawing() || in.size() < 3) return;
    const Sprite* s = nullptr;
    const SpriteFrame* fr = frame_of(sprite, frame, &s);
    if (!fr || !fr->texture) return;
    GpuVertex* v = gpu_->append(fr->texture->handle(), (in.size() - 2) * 3, s->premultiplied);
    for (std::size_t i = 0; i + 2 < in.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k) {
            const TexturedVertex& p = in[i + k];
            *v++ = gpu_vertex(p.x, p.y, p.u, p.v, p.color, p.alpha * draw_alpha_);
        }
}

void Gfx::draw_triangles(const Texture& texture, const std::vector<TexturedVertex>& in,
                         bool premultiplied) {
    if (!drawing() || in.size() < 3) return;
    const std::size_t n = in.size() - in.size() % 3;
    GpuVertex* v = gpu_->append(texture.handle(), n, premultiplied);
    for (std::size_t i = 0; i < n; ++i) {
        const TexturedVertex& p = in[i];
        *v++ = gpu_vertex(p.x, p.y, p.u, p.v, p.color, p.alpha * draw_alpha_);
    }
}

// ---- vertex buffers ----

const Gfx::BufferSlot* Gfx::buffer_slot(VertexBufferId b) const {
    if (!b.valid() || b.index >= buffers_.size()) return nullptr;
    const BufferSlot& s = buffers_[b.index];
    return (s.live && s.generation == b.generation) ? &s : nullptr;
}

namespace {

std::vector<GpuVertex> gpu_vertices(const std::vector<TexturedVertex>& strip) {
    std::vector<GpuVertex> v;
    v.reserve(strip.size());
    for (const TexturedVertex& p : strip)
        v.push_back(gpu_vertex(p.x, p.y, p.u, p.v, p.color, p.alpha));
    return v;
}

}  // namespace

VertexBufferId Gfx::create_vertex_buffer(const std::vector<TexturedVertex>& strip) {
    std::uint32_t handle = 0;
    if (gpu_) {
        const std::vector<GpuVertex> v = gpu_vertices(strip);
        handle = gpu_->create_buffer(v.data(), v.size());
    }
    std::uint32_t index = 0;
    while (index < buffers_.size() && buffers_[index].live) ++index;
    if (index == buffers_.size()) buffers_.emplace_back();
    BufferSlot& s = buffers_[index];
    s.handle = handle;
    s.count = strip.size();
    s.live = true;
    return {index, s.generation};
}

bool Gfx::set_vertex_buffer(VertexBufferId b, const std::vector<TexturedVertex>& strip) {
    if (!buffer_slot(b)) {
        report("set_vertex_buffer: no such vertex buffer");
        return false;
    }
    BufferSlot& s = buffers_[b.index];
    if (gpu_) {
        const std::vector<GpuVertex> v = gpu_vertices(strip);
        gpu_->fill_buffer(s.handle, v.data(), v.size());
    }
    s.count = strip.size();
    return true;
}

bool Gfx::vertex_buffer_exists(VertexBufferId b) const {
    return buffer_slot(b) != nullptr;
}

std::size_t Gfx::vertex_buffer_size(VertexBufferId b) const {
    const BufferSlot* s = buffer_slot(b);
    return s ? s->count : 0;
}

bool Gfx::free_vertex_buffer(VertexBufferId b) {
    if (!buffer_slot(b)) {
        log_.debug_output("[gfx] free_vertex_buffer: no such vertex buffer");
        return false;
    }
    BufferSlot& s = buffers_[b.index];
    if (gpu_ && s.handle) gpu_->free_buffer(s.handle);
    s.handle = 0;
    s.count = 0;
    s.live = false;
    ++s.generation;
    return true;
}

void Gfx::draw_vertex_buffer(VertexBufferId b, SpriteId sprite, double frame) {
    if (!drawing()) return;
    const BufferSlot* s = buffer_slot(b);
    if (!s) {
        report("draw_vertex_buffer: no such vertex buffer");
        return;
    }
    std::uint32_t texture = 0;
    bool premultiplied = false;
    if (sprite.valid()) {
        const Sprite* sp = nullptr;
        const SpriteFrame* fr = frame_of(sprite, frame, &sp);
        if (!fr || !fr->texture) return;
        texture = fr->texture->handle();
        premultiplied = sp->premultiplied;
    }
    gpu_->draw_strip(s->handle, s->count, texture, premultiplied);
}

}  // namespace lt
