#include "platform/gfx/gpu_backend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/core/log.h"
#include "platform/gfx/shader_library.h"

namespace lt {
namespace {

constexpr std::size_t stream_buffer_bytes = std::size_t{4} << 20;

}  // namespace

GpuBackend::GpuBackend(Log& log) : log_(log) {
    ++instances_;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenVertexArrays(1, &buffer_vao_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    point_attributes();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = create_texture(1, 1, white);
    glGenSamplers(1, &repeat_sampler_);
    glSamplerParameteri(repeat_sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(repeat_sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(repeat_sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(repeat_sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    std::string error;
    if (create_program(shader_default_body, &error) != 0) {
        // Program 0 stays empty: nothing draws, and programs made later keep their numbers.
        log_.debug_output("[gfx] the default shader failed; nothing will be drawn: " + error);
        programs_.insert(programs_.begin(), Program{});
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    batch_.reserve(6 * 4096);
}

GpuBackend::~GpuBackend() {
    --instances_;
    if (window_.fbo) targets_.push_back(window_);
    for (auto& t : targets_) {
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.texture) glDeleteTextures(1, &t.texture);
    }
    for (auto& p : programs_)
        if (p.id) glDeleteProgram(p.id);
    glDeleteSamplers(1, &repeat_sampler_);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteVertexArrays(1, &buffer_vao_);
}

void GpuBackend::point_attributes() {
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, r)));
}

// ---- textures and targets ----

std::uint32_t GpuBackend::create_texture(int w, int h, const std::uint8_t* rgba) {
    flush();
    GLuint t = 0;
    glGenTextures(1, &t);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    applied_valid_ = false;
    return t;
}

void GpuBackend::free_texture(std::uint32_t texture) {
    if (texture == 0 || texture == white_) return;
    flush();
    for (auto& p : programs_)
        for (auto& u : p.uniforms)
            if (u.unit >= 0 && u.texture == texture) {
                u.texture = 0;
                p.dirty = u.dirty = true;
            }
    GLuint t = texture;
    glDeleteTextures(1, &t);
    applied_valid_ = false;
}

void GpuBackend::write_texture(std::uint32_t texture, int w, int h, const std::uint8_t* rgba) {
    flush();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    applied_valid_ = false;
}

void GpuBackend::write_texture_region(std::uint32_t texture, int x, int y, int w, int h,
                                      const std::uint8_t* rgba) {
    flush();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    applied_valid_ = false;
}

std::vector<std::uint8_t> GpuBackend::read_texture_region(std::uint32_t texture, int x, int y,
                                                          int w, int h) {
    flush();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(std::max(0, w)) * std::max(0, h) * 4);
    if (out.empty()) return out;
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, bound_fbo_);
    glDeleteFramebuffers(1, &fbo);
    return out;
}

std::uint32_t GpuBackend::create_target(int w, int h) {
    flush();
    TargetRecord r;
    r.w = w;
    r.h = h;
    r.texture = create_texture(w, h, nullptr);
    glGenFramebuffers(1, &r.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, r.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, r.texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        applied_valid_ = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, bound_fbo_);
    if (!complete) {
        log_.debug_output("[gfx] render target " + std::to_string(w) + "x" + std::to_string(h) +
                          " is incomplete");
        glDeleteFramebuffers(1, &r.fbo);
        glDeleteTextures(1, &r.texture);
        return 0;
    }
    targets_.push_back(r);
    return r.fbo;
}

void GpuBackend::free_target(std::uint32_t fbo) {
    flush();
    for (auto it = targets_.begin(); it != targets_.end(); ++it) {
        if (it->fbo != fbo) continue;
        if (bound_fbo_ == fbo) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            bound_fbo_ = 0;
            bound_is_target_ = false;
        }
        const std::uint32_t texture = it->texture;
        glDeleteFramebuffers(1, &it->fbo);
        targets_.erase(it);
        free_texture(texture);
        return;
    }
}

std::uint32_t GpuBackend::target_texture(std::uint32_t fbo) const {
    for (const auto& t : targets_)
        if (t.fbo == fbo) return t.texture;
    return 0;
}

void GpuBackend::bind_target(std::uint32_t fbo, int w, int h) {
    if (bound_is_target_ && bound_fbo_ == fbo && bound_w_ == w && bound_h_ == h) return;
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    bound_fbo_ = fbo;
    bound_is_target_ = true;
    bound_w_ = w;
    bound_h_ = h;
}

void GpuBackend::bind_window(int w, int h) {
    std::uint32_t fbo = 0;
    if (offscreen_window_) {
        if (window_.w != w || window_.h != h || !window_.fbo) {
            flush();
            if (window_.fbo) {
                targets_.push_back(window_);
                free_target(window_.fbo);
            }
            window_ = {};
            if (create_target(w, h)) {
                window_ = targets_.back();
                targets_.pop_back();
            }
        }
        fbo = window_.fbo;
    }
    if (!bound_is_target_ && bound_fbo_ == fbo && bound_w_ == w && bound_h_ == h) return;
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    bound_fbo_ = fbo;
    bound_is_target_ = false;
    bound_w_ = w;
    bound_h_ = h;
}

void GpuBackend::set_projection(double x, double y, double w, double h) {
    // Targets keep their first row at the top of the picture (as uploaded images do), so their
    // projection is flipped relative to the window's.
    const float sy =
        bound_is_target_ ? 2.0f / static_cast<float>(h) : -2.0f / static_cast<float>(h);
    const float ty =
        bound_is_target_ ? -1.0f - sy * static_cast<float>(y) : 1.0f - sy * static_cast<float>(y);
    const float sx = 2.0f / static_cast<float>(w);
    const float tx = -1.0f - sx * static_cast<float>(x);
    const float m[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    if (std::equal(m, m + 16, proj_)) return;
    flush();
    std::copy(m, m + 16, proj_);
    ++proj_serial_;
}

// ---- state ----

void GpuBackend::set_blend(Blend mode) {
    want_.blend = mode;
}

void GpuBackend::set_color_write(bool r, bool g, bool b, bool a) {
    want_.mask = static_cast<std::uint8_t>((r ? 1 : 0) | (g ? 2 : 0) | (b ? 4 : 0) | (a ? 8 : 0));
}

void GpuBackend::use_program(int program) {
    want_.program = (program > 0 && program < static_cast<int>(programs_.size()) &&
                     programs_[static_cast<std::size_t>(program)].id)
                        ? program
                        : 0;
}

void GpuBackend::clear(Rgba c, bool masked) {
    flush();
    const std::uint8_t m = masked ? want_.mask : 15;
    glColorMask(m & 1, (m >> 1) & 1, (m >> 2) & 1, (m >> 3) & 1);
    applied_.mask = m;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool GpuBackend::apply(const State& s) {
    Program* p = program(s.program);
    if (!p) p = program(0);
    if (!p) return false;
    if (!applied_valid_ || applied_.program != s.program) glUseProgram(p->id);
    apply_program_uniforms(*p, s);
    if (!applied_valid_ || applied_.texture != s.texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.texture);
    }
    if (!applied_valid_ || applied_.blend != s.blend) {
        switch (s.blend) {
            case Blend::Normal:
                glEnable(GL_BLEND);
                glBlendEquation(GL_FUNC_ADD);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
                break;
            case Blend::Add:
                glEnable(GL_BLEND);
                glBlendEquation(GL_FUNC_ADD);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
                break;
            case Blend::Subtract:
                // destination x (1 - source), channel by channel; the shader has premultiplied
                // the source colour by its opacity.
                glEnable(GL_BLEND);
                glBlendEquation(GL_FUNC_ADD);
                glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_COLOR, GL_ZERO,
                                    GL_ONE_MINUS_SRC_ALPHA);
                break;
            case Blend::Off:
                glDisable(GL_BLEND);
                break;
            case Blend::Multiply:
                glEnable(GL_BLEND);
                glBlendEquation(GL_FUNC_ADD);
                glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
                break;
            case Blend::Screen:
                glEnable(GL_BLEND);
                glBlendEquation(GL_FUNC_ADD);
                glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
        }
    }
    if (!applied_valid_ || applied_.mask != s.mask)
        glColorMask(s.mask & 1, (s.mask >> 1) & 1, (s.mask >> 2) & 1, (s.mask >> 3) & 1);
    applied_ = s;
    applied_valid_ = true;
    return true;
}

// ---- drawing ----

GpuVertex* GpuBackend::append(std::uint32_t texture, std::size_t count, bool premultiplied) {
    State s = want_;
    s.texture = texture ? texture : white_;
    s.premultiplied = premultiplied && texture != 0;
    if (!batch_.empty() && !(s == batch_state_)) flush();
    batch_state_ = s;
    const std::size_t at = batch_.size();
    batch_.resize(at + count);
    return batch_.data() + at;
}

void GpuBackend::triangles(std::uint32_t texture, const GpuVertex* v, std::size_t count,
                           bool premultiplied) {
    if (count == 0) return;
    std::copy(v, v + count, append(texture, count, premultiplied));
}

void GpuBackend::flush() {
    if (batch_.empty()) return;
    if (!apply(batch_state_)) {
        batch_.clear();
        return;
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The stream buffer is filled front to back, one batch after another; only when it is full
    // does it get fresh storage (the driver orphans the old, so no draw still reading it waits).
    const std::size_t bytes = batch_.size() * sizeof(GpuVertex);
    if (bytes > vbo_capacity_ || vbo_used_ + bytes > vbo_capacity_) {
        vbo_capacity_ = std::max({vbo_capacity_, bytes, stream_buffer_bytes});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbo_capacity_), nullptr,
                     GL_STREAM_DRAW);
        vbo_used_ = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vbo_used_),
                    static_cast<GLsizeiptr>(bytes), batch_.data());
    const auto first = static_cast<GLint>(vbo_used_ / sizeof(GpuVertex));
    vbo_used_ += bytes;
    glDrawArrays(GL_TRIANGLES, first, static_cast<GLsizei>(batch_.size()));
    stats_.draw_calls++;
    batch_.clear();
}

void GpuBackend::finish() {
    flush();
    glFinish();
}

std::uint32_t GpuBackend::create_buffer(const GpuVertex* v, std::size_t count) {
    flush();
    GLuint b = 0;
    glGenBuffers(1, &b);
    glBindBuffer(GL_ARRAY_BUFFER, b);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(GpuVertex)), v,
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    return b;
}

void GpuBackend::fill_buffer(std::uint32_t buffer, const GpuVertex* v, std::size_t count) {
    if (!buffer) return;
    flush();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(GpuVertex)), v,
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

void GpuBackend::free_buffer(std::uint32_t buffer) {
    if (!buffer) return;
    flush();
    GLuint b = buffer;
    glDeleteBuffers(1, &b);
}

void GpuBackend::draw_strip(std::uint32_t buffer, std::size_t count, std::uint32_t texture,
                            bool premultiplied) {
    if (!buffer || count < 3) return;
    flush();
    State s = want_;
    s.texture = texture ? texture : white_;
    s.premultiplied = premultiplied && texture != 0;
    if (!apply(s)) return;
    glBindVertexArray(buffer_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    point_attributes();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(count));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    stats_.draw_calls++;
}

// ---- read-back ----

std::vector<std::uint8_t> GpuBackend::read_pixels(int x, int y, int w, int h) {
    flush();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(std::max(0, w)) * std::max(0, h) * 4);
    if (w <= 0 || h <= 0) return out;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (bound_is_target_) {
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        return out;
    }
    // The window's rows run bottom to top.
    std::vector<std::uint8_t> raw(out.size());
    glReadPixels(x, bound_h_ - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int r = 0; r < h; ++r)
        std::copy(raw.begin() + static_cast<long>((h - 1 - r) * row),
                  raw.begin() + static_cast<long>((h - r) * row),
                  out.begin() + static_cast<long>(r * row));
    return out;
}

std::vector<std::uint8_t> GpuBackend::read_target_pixels(std::uint32_t fbo, int x, int y, int w,
                                                         int h) {
    flush();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(std::max(0, w)) * std::max(0, h) * 4);
    if (w <= 0 || h <= 0) return out;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, bound_fbo_);
    return out;
}

}  // namespace lt
