#pragma once
// OpenGL ES 3 behind the drawing front: textures, render targets, one batched textured-triangle
// path, blend modes and pixel read-back. Needs a current GL context (made by the runtime's video).

#include <cstdint>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/gfx.h"

namespace lt {

class Log;

struct GpuVertex {
    float x, y, u, v, r, g, b, a;
};

class GpuBackend {
public:
    explicit GpuBackend(Log& log);
    ~GpuBackend();
    GpuBackend(const GpuBackend&) = delete;
    GpuBackend& operator=(const GpuBackend&) = delete;

    std::uint32_t create_texture(int w, int h, const std::uint8_t* rgba);
    void free_texture(std::uint32_t texture);
    std::uint32_t white_texture() const { return white_; }

    // A framebuffer with a texture; returns the framebuffer handle (0 on failure).
    std::uint32_t create_target(int w, int h);
    void free_target(std::uint32_t fbo);
    std::uint32_t target_texture(std::uint32_t fbo) const;

    // Where drawing goes: a target (rows top first) or the window; and which rectangle of the
    // space maps onto it.
    void bind_target(std::uint32_t fbo, int w, int h);
    void bind_window(int w, int h);
    void set_projection(double x, double y, double w, double h);

    void set_blend(Blend mode);
    void set_color_write(bool r, bool g, bool b, bool a);
    void clear(Rgba color);

    // Triangles from one texture; consecutive calls with the same texture and state are batched.
    void triangles(std::uint32_t texture, const GpuVertex* v, std::size_t count);
    void flush();

    // RGBA rows top to bottom of the bound framebuffer's rectangle.
    std::vector<std::uint8_t> read_pixels(int x, int y, int w, int h);
    void write_texture(std::uint32_t texture, int w, int h, const std::uint8_t* rgba);

    DrawStats& stats() { return stats_; }

private:
    struct TargetRecord {
        std::uint32_t fbo = 0, texture = 0;
        int w = 0, h = 0;
    };
    Log& log_;
    std::uint32_t program_ = 0;
    int proj_location_ = -1;
    std::uint32_t vao_ = 0, vbo_ = 0;
    std::uint32_t white_ = 0;
    std::vector<TargetRecord> targets_;
    std::vector<GpuVertex> batch_;
    std::uint32_t batch_texture_ = 0;
    bool bound_is_target_ = false;
    int bound_w_ = 0, bound_h_ = 0;
    float proj_[16] = {};
    DrawStats stats_;
};

}  // namespace lt
