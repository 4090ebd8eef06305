/*
 * Owns the GL objects behind drawing, reads pixels back, and turns one recorded draw state into GL
 * calls. Recorded commands name resources by handle, so code here that changes, frees or reads
 * back a resource first sends what is recorded. Two caches say what GL currently holds: applied_
 * for texture, blend and mask, and gl_bound_ for the framebuffer. Code that alters GL behind a
 * cache has to mark it stale, correct it or restore the binding, or a later draw skips a call it
 * needs.
 */
#include "platform/gfx/gpu_backend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/core/log.h"
#include "platform/gfx/shader_library.h"

namespace lt {

GpuBackend::GpuBackend(Log& log) : log_(log) {
    ++instances_;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenVertexArrays(1, &buffer_vao_);
    // A vertex array remembers the buffer bound at the moment each attribute is pointed, so both
    // binds must come before point_attributes.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    point_attributes();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = create_texture(1, 1, white);
    // While bound to a texture unit, a sampler object overrides the texture's own filter and wrap
    // settings. One texture can therefore be clamped in one draw and repeat in another without
    // being altered.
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
    } else {
        fix_default_flags();
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Room for 24576 vertices, or 8192 triangles, so a batch up to that size grows without
    // reallocating.
    batch_.reserve(6 * 4096);
}

GpuBackend::~GpuBackend() {
    --instances_;
    // The offscreen window joins the list so that the loop below frees its framebuffer and texture
    // too.
    if (window_.fbo) targets_.push_back(window_);
    free_kept_target();
    for (auto& t : targets_) {
        // Deletes directly because free_target would send recorded commands and erase from the
        // list being walked.
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.texture) glDeleteTextures(1, &t.texture);
    }
    for (auto& p : programs_) {
        if (p.id) glDeleteProgram(p.id);
        for (std::uint32_t f : p.fixed)
            if (f) glDeleteProgram(f);
    }
    glDeleteSamplers(1, &repeat_sampler_);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteVertexArrays(1, &buffer_vao_);
}

// Describes GpuVertex to whichever vertex array and array buffer are bound at the call. The
// offsets follow the struct, so a change to its fields or their types must be matched here.
void GpuBackend::point_attributes() {
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    // Normalised, so a colour byte of 255 reaches the shader as 1.0 and 128 as about 0.502.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, r)));
}

// ---- textures and targets ----

std::uint32_t GpuBackend::create_texture(int w, int h, const std::uint8_t* rgba) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t);
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // count as incomplete without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The bind above replaced whatever unit 0 held, so the next apply must set everything again.
    applied_valid_ = false;
    // The cast comes first so the product is computed in size_t rather than int: 1024 x 1024 gives
    // 4194304 bytes.
    const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
    texture_sizes_[t] = bytes;
    texture_bytes_ += bytes;
    return t;
}

void GpuBackend::free_texture(std::uint32_t texture) {
    // The white texture is shared and lives until the destructor, so a request to free it is
    // ignored.
    if (texture == 0 || texture == white_) return;
    before_change(texture);
    // GL may give the freed number to a new texture, so sampler parameters must not keep it.
    // snapshot_due has the cleared value recorded before the program's next draw.
    for (auto& p : programs_)
        for (auto& u : p.uniforms)
            if (u.unit >= 0 && u.texture == texture) {
                u.texture = 0;
                p.snapshot_due = true;
            }
    GLuint t = texture;
    glDeleteTextures(1, &t);
    if (auto it = texture_sizes_.find(texture); it != texture_sizes_.end()) {
        texture_bytes_ -= it->second;
        texture_sizes_.erase(it);
    }
    applied_valid_ = false;
}

void GpuBackend::write_texture(std::uint32_t texture, int w, int h, const std::uint8_t* rgba) {
    // Overwrites pixels in place and never resizes, so w and h must fit the size the texture was
    // created with.
    write_texture_region(texture, 0, 0, w, h, rgba);
}

void GpuBackend::write_texture_region(std::uint32_t texture, int x, int y, int w, int h,
                                      const std::uint8_t* rgba) {
    before_change(texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    applied_valid_ = false;
}

std::vector<std::uint8_t> GpuBackend::read_texture_region(std::uint32_t texture, int x, int y,
                                                          int w, int h) {
    // Recorded draws may still have to land in this texture.
    send();
    // Negative sizes count as zero, which gives an empty result.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(std::max(0, w)) * std::max(0, h) * 4);
    if (out.empty()) return out;
    // OpenGL ES has no call to read a texture directly, so it is attached to a temporary
    // framebuffer. If that is incomplete, the result keeps its full size and stays all zeros.
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    }
    restore_gl_binding();
    glDeleteFramebuffers(1, &fbo);
    return out;
}

std::uint32_t GpuBackend::create_target(int w, int h) {
    TargetRecord r;
    r.w = w;
    r.h = h;
    r.texture = create_texture(w, h, nullptr);
    glGenFramebuffers(1, &r.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, r.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, r.texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // A clear obeys the colour mask, so a mask left by an earlier draw could leave channels
        // unwritten. The cached mask is updated to match, and apply then sees the real state.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        applied_.mask = 15;
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    restore_gl_binding();
    if (!complete) {
        log_.debug_output("[gfx] render target " + std::to_string(w) + "x" + std::to_string(h) +
                          " is incomplete");
        glDeleteFramebuffers(1, &r.fbo);
        free_texture(r.texture);
        return 0;
    }
    // Only complete targets are listed; a failed one has already given back its framebuffer and
    // texture.
    targets_.push_back(r);
    return r.fbo;
}

void GpuBackend::free_target(std::uint32_t fbo) {
    for (auto it = targets_.begin(); it != targets_.end(); ++it) {
        if (it->fbo != fbo) continue;
        // Recorded commands may draw into it.
        send();
        // Deleting a bound framebuffer makes GL fall back to 0, and the number may be reused. A
        // cache still holding it could take a new framebuffer for one already bound.
        if (gl_bound_valid_ && gl_bound_.fbo == fbo) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            gl_bound_valid_ = false;
        }
        if (bound_.fbo == fbo) bound_valid_ = false;
        // Copied out because erase destroys the record before the texture is freed.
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
    // An unknown handle, the window's included, gives 0.
    return 0;
}

// ---- vertex buffers ----

std::uint32_t GpuBackend::create_buffer(const GpuVertex* v, std::size_t count) {
    GLuint b = 0;
    glGenBuffers(1, &b);
    glBindBuffer(GL_ARRAY_BUFFER, b);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(GpuVertex)), v,
                 GL_STATIC_DRAW);
    // Puts the batch buffer back as the array buffer, as the constructor left it.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    return b;
}

void GpuBackend::fill_buffer(std::uint32_t buffer, const GpuVertex* v, std::size_t count) {
    if (!buffer) return;
    // Strips recorded earlier must be drawn with the old vertices, so they go out before the
    // contents are replaced.
    send();
    // A strip command can look the same as last frame's although the vertices behind its handle
    // differ, so the frame has to be sent regardless.
    changed_ = true;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(GpuVertex)), v,
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

void GpuBackend::free_buffer(std::uint32_t buffer) {
    if (!buffer) return;
    send();
    changed_ = true;
    GLuint b = buffer;
    glDeleteBuffers(1, &b);
}

// ---- read-back ----

std::vector<std::uint8_t> GpuBackend::read_pixels(int x, int y, int w, int h) {
    send();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(std::max(0, w)) * std::max(0, h) * 4);
    if (w <= 0 || h <= 0) return out;
    // bound_ is the recorded binding; GL may still be on another framebuffer.
    gl_bind(bound_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (bound_.top_down) {
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        return out;
    }
    // The window's rows run bottom to top.
    std::vector<std::uint8_t> raw(out.size());
    // GL counts y from the bottom here: in a window 600 high, y = 10 and h = 100 start the read at
    // row 490.
    glReadPixels(x, bound_.h - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // Reverses the row order: with h = 100, output row 0 comes from raw row 99.
    for (int r = 0; r < h; ++r)
        std::copy(raw.begin() + static_cast<long>((h - 1 - r) * row),
                  raw.begin() + static_cast<long>((h - r) * row),
                  out.begin() + static_cast<long>(r * row));
    return out;
}

std::vector<std::uint8_t> GpuBackend::read_target_pixels(std::uint32_t fbo, int x, int y, int w,
                                                         int h) {
    send();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(std::max(0, w)) * std::max(0, h) * 4);
    if (w <= 0 || h <= 0) return out;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Targets store their top row first, so no flip is needed. Only the read binding moves, and it
    // is restored below.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    restore_gl_binding();
    return out;
}

// ---- drawing state ----

bool GpuBackend::apply(const State& s) {
    // An unknown program number falls back to the default program.
    Program* p = program(s.program);
    if (!p) p = program(0);
    if (!p) return false;
    // Subtract, multiply and screen take the source premultiplied by its opacity.
    const bool premultiply_out =
        s.blend == Blend::Subtract || s.blend == Blend::Multiply || s.blend == Blend::Screen;
    // Bit 0 says the texture is premultiplied, bit 1 that the shader must premultiply its output.
    // A premultiplied texture drawn with Screen gives 1 | 2 = 3, which also indexes the fixed
    // variants.
    const int flags = (s.premultiplied ? 1 : 0) | (premultiply_out ? 2 : 0);
    const auto f = static_cast<std::size_t>(flags);
    const bool fixed = p->fixed[f] != 0;
    const std::uint32_t id = fixed ? p->fixed[f] : p->id;
    if (!applied_valid_ || applied_program_ != id) glUseProgram(id);
    applied_program_ = id;
    // Uniform values belong to each GL program, so every variant tracks its own projection
    // location and serial. The -1 says there are no flags to set.
    if (fixed)
        apply_program_uniforms(*p, p->fixed_proj_location[f], p->fixed_proj_serial[f], -1);
    else
        apply_program_uniforms(*p, p->proj_location, p->proj_serial, flags);
    if (!applied_valid_ || applied_.texture != s.texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.texture);
    }
    if (!applied_valid_ || applied_.blend != s.blend) {
        switch (s.blend) {
            case Blend::Normal:
                glEnable(GL_BLEND);
                glBlendEquation(GL_FUNC_ADD);
                // Alpha has its own factors so that coverage accumulates: 0.5 over 0.5 gives 0.5 +
                // 0.5 x 0.5 = 0.75, where the colour factors would give 0.5.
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
                // With a premultiplied source this is destination x (1 - opacity + opacity x
                // colour). Colour 0.5 at opacity 0.5 over 0.8 gives 0.8 x 0.25 + 0.8 x 0.5 = 0.6.
                glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
                break;
            case Blend::Screen:
                glEnable(GL_BLEND);
                glBlendEquation(GL_FUNC_ADD);
                // Source + destination x (1 - source): 0.5 over 0.5 gives 0.75, and the result
                // never passes 1.
                glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
        }
    }
    if (!applied_valid_ || applied_.mask != s.mask)
        glColorMask(s.mask & 1, (s.mask >> 1) & 1, (s.mask >> 2) & 1, (s.mask >> 3) & 1);
    // The GL program is cached apart in applied_program_, since one program number can stand for
    // several GL programs, depending on the flags.
    applied_ = s;
    applied_valid_ = true;
    return true;
}

}  // namespace lt
