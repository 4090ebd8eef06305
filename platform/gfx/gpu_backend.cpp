#include "platform/gfx/gpu_backend.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/core/log.h"

namespace lt {
namespace {

const char* vertex_source = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_proj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
})";

const char* fragment_source = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_uv) * v_color;
})";

GLuint compile(Log& log, GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[1024];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        log.debug_output(std::string("[gfx] shader compile failed: ") + buf);
    }
    return s;
}

}  // namespace

GpuBackend::GpuBackend(Log& log) : log_(log) {
    GLuint vs = compile(log_, GL_VERTEX_SHADER, vertex_source);
    GLuint fs = compile(log_, GL_FRAGMENT_SHADER, fragment_source);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    proj_location_ = glGetUniformLocation(program_, "u_proj");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(4 * sizeof(float)));
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = create_texture(1, 1, white);
    set_blend(Blend::Normal);
}

GpuBackend::~GpuBackend() {
    for (auto& t : targets_) {
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.texture) glDeleteTextures(1, &t.texture);
    }
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

std::uint32_t GpuBackend::create_texture(int w, int h, const std::uint8_t* rgba) {
    flush();
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return t;
}

void GpuBackend::free_texture(std::uint32_t texture) {
    if (texture == 0) return;
    flush();
    GLuint t = texture;
    glDeleteTextures(1, &t);
}

void GpuBackend::write_texture(std::uint32_t texture, int w, int h, const std::uint8_t* rgba) {
    flush();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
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
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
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
        glDeleteFramebuffers(1, &it->fbo);
        glDeleteTextures(1, &it->texture);
        targets_.erase(it);
        return;
    }
}

std::uint32_t GpuBackend::target_texture(std::uint32_t fbo) const {
    for (const auto& t : targets_)
        if (t.fbo == fbo) return t.texture;
    return 0;
}

void GpuBackend::bind_target(std::uint32_t fbo, int w, int h) {
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    bound_is_target_ = true;
    bound_w_ = w;
    bound_h_ = h;
}

void GpuBackend::bind_window(int w, int h) {
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    bound_is_target_ = false;
    bound_w_ = w;
    bound_h_ = h;
}

void GpuBackend::set_projection(double x, double y, double w, double h) {
    flush();
    // Targets keep their first row at the top of the picture (as uploaded images do), so their
    // projection is flipped relative to the window's.
    const float sy = bound_is_target_ ? 2.0f / static_cast<float>(h) : -2.0f / static_cast<float>(h);
    const float ty = bound_is_target_ ? -1.0f - sy * static_cast<float>(y)
                                      : 1.0f - sy * static_cast<float>(y);
    const float sx = 2.0f / static_cast<float>(w);
    const float tx = -1.0f - sx * static_cast<float>(x);
    float m[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    std::copy(m, m + 16, proj_);
}

void GpuBackend::set_blend(Blend mode) {
    flush();
    switch (mode) {
        case Blend::Normal:
            glEnable(GL_BLEND);
            glBlendEquation(GL_FUNC_ADD);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Add:
            glEnable(GL_BLEND);
            glBlendEquation(GL_FUNC_ADD);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case Blend::Subtract:
            glEnable(GL_BLEND);
            glBlendEquation(GL_FUNC_ADD);
            glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Off:
            glDisable(GL_BLEND);
            break;
    }
}

void GpuBackend::set_color_write(bool r, bool g, bool b, bool a) {
    flush();
    glColorMask(r, g, b, a);
}

void GpuBackend::clear(Rgba c) {
    flush();
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GpuBackend::triangles(std::uint32_t texture, const GpuVertex* v, std::size_t count) {
    if (texture == 0) texture = white_;
    if (texture != batch_texture_) flush();
    batch_texture_ = texture;
    batch_.insert(batch_.end(), v, v + count);
}

void GpuBackend::flush() {
    if (batch_.empty()) return;
    glUseProgram(program_);
    glUniformMatrix4fv(proj_location_, 1, GL_FALSE, proj_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch_texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(GpuVertex)),
                 batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    stats_.draw_calls++;
    batch_.clear();
}

std::vector<std::uint8_t> GpuBackend::read_pixels(int x, int y, int w, int h) {
    flush();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4);
    if (w <= 0 || h <= 0) return out;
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

}  // namespace lt
