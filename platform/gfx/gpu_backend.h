#pragma once
// OpenGL ES 3 behind the drawing front: textures, render targets, shader programs with named
// parameters, one batched textured-triangle path, frozen vertex buffers, blend modes, colour-write
// masks and pixel read-back. Needs a current GL context (made by the runtime's video).
//
// The frame is recorded, not drawn at once: binds, clears, parameters and draws go into the
// frame's command stream, which end_frame sends to GL only when it differs from the last frame
// sent (or something else changed: a texture written or freed, a target drawn into, the window
// resized or exposed). A frame that would draw exactly the last picture again costs no GPU work,
// and the window keeps showing that picture. Anything that needs GL's results first (read-back,
// writing or freeing a resource a recorded draw may use, flush) sends what is recorded so far.
//
// Batching: state calls (blend, mask, program) only record what the next draw wants; triangles
// queue up while texture, program, blend, mask and texture kind stay the same, and go into the
// stream as one draw call when any of them changes, when the target or projection changes, or at
// a flush.
//
// While recording, the stream also saves fill: an opaque draw that covers the whole framebuffer
// drops what was drawn into it before (nothing of it would show), and a one-to-one opaque copy
// of a render target becomes a framebuffer blit (a plain copy on a software rasteriser). The
// default program is also built with its flags as constants, so no pixel pays for the branches.
//
// Kept picture: the game picture's commands of a frame usually begin with what the last frame
// began with (the background and whatever else stands still). The picture after the longest
// such run is kept in a target of its own; a later frame that begins with exactly those commands
// copies the kept picture instead of drawing them again (gpu_kept_picture.cpp). The run starts
// from a clear or a full cover, reads no render target and no vertex buffer, and a texture it
// reads being written or freed forgets the picture; a second without use frees its target.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/gfx.h"

namespace lt {

class Log;

// One vertex as the GPU takes it: position in the space being drawn, texture coordinates 0..1,
// and a straight-alpha colour as four bytes.
struct GpuVertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};

inline std::uint8_t unit_to_byte(double v) {
    return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : static_cast<int>(v * 255 + 0.5));
}

inline GpuVertex gpu_vertex(double x, double y, float u, float v, int color, double alpha) {
    return {static_cast<float>(x),
            static_cast<float>(y),
            u,
            v,
            static_cast<std::uint8_t>(color_red(color)),
            static_cast<std::uint8_t>(color_green(color)),
            static_cast<std::uint8_t>(color_blue(color)),
            unit_to_byte(alpha)};
}

class GpuBackend {
public:
    explicit GpuBackend(Log& log);
    ~GpuBackend();
    GpuBackend(const GpuBackend&) = delete;
    GpuBackend& operator=(const GpuBackend&) = delete;

    // Textures (straight-alpha RGBA rows top to bottom; null pixels make a transparent texture).
    std::uint32_t create_texture(int w, int h, const std::uint8_t* rgba);
    void free_texture(std::uint32_t texture);
    std::uint32_t white_texture() const { return white_; }
    // Bytes of every live texture (render targets' included), four a pixel.
    std::size_t texture_bytes() const { return texture_bytes_; }
    void write_texture(std::uint32_t texture, int w, int h, const std::uint8_t* rgba);
    void write_texture_region(std::uint32_t texture, int x, int y, int w, int h,
                              const std::uint8_t* rgba);
    // A rectangle of a texture's pixels (RGBA rows top to bottom).
    std::vector<std::uint8_t> read_texture_region(std::uint32_t texture, int x, int y, int w,
                                                  int h);

    // A framebuffer with a texture, cleared to transparent; returns the framebuffer handle
    // (0 on failure).
    std::uint32_t create_target(int w, int h);
    void free_target(std::uint32_t fbo);
    std::uint32_t target_texture(std::uint32_t fbo) const;

    // Offscreen runs draw the window into a framebuffer of their own, which takes whatever size
    // the window is given (the offscreen surface keeps the size it was made with). Its rows run
    // top to bottom, as a target's do, so the game picture goes into it by a plain copy.
    void set_offscreen_window(bool on) { offscreen_window_ = on; }
    // The target every frame redraws from a clear (the game picture): drawing into it does not
    // by itself make a frame differ from the last.
    void set_frame_surface(std::uint32_t fbo) { frame_surface_ = fbo; }

    // Where drawing goes: a target (rows top first) or the window; and which rectangle of the
    // space maps onto it.
    void bind_target(std::uint32_t fbo, int w, int h);
    void bind_window(int w, int h);
    void set_projection(double x, double y, double w, double h);

    void set_blend(Blend mode);
    void set_color_write(bool r, bool g, bool b, bool a);
    // Clears the bound framebuffer; `masked` honours the colour-write mask.
    void clear(Rgba color, bool masked = false);

    // Shader programs: a fragment shader body (see shader_library.h for what it may use) linked
    // with the shared vertex shader. Returns the program number, or -1 with `error` filled.
    int create_program(const std::string& fragment_body, std::string* error);
    // The program later draws use; -1 or an unknown number is the default program.
    void use_program(int program);
    // Sets a named parameter of a program from floats (converted for int and bool parameters;
    // arrays take as many elements as the values fill). False when the program has no such
    // parameter.
    bool set_uniform(int program, const std::string& name, const float* values, std::size_t n);
    // Binds a texture to a named sampler parameter, clamped or repeating.
    bool set_sampler(int program, const std::string& name, std::uint32_t texture, bool repeat);

    // Triangles from one texture; consecutive calls with the same texture and state are batched.
    // `premultiplied` says the texture's colours are already multiplied by its alpha.
    void triangles(std::uint32_t texture, const GpuVertex* v, std::size_t count,
                   bool premultiplied = false);
    // Room for `count` vertices at the end of the batch, to be filled by the caller.
    GpuVertex* append(std::uint32_t texture, std::size_t count, bool premultiplied = false);
    // Sends everything recorded so far to GL (the frame can no longer be skipped).
    void flush();
    // Waits until the GPU has finished everything queued (benchmarks).
    void finish();

    // The end of a frame: sends the frame to GL unless it would draw what the last frame sent
    // drew (and nothing else changed, and `force` is false). True when it was sent; the window
    // is then to be presented.
    bool end_frame(bool force);
    // The next frame is sent whatever it draws (the window lost its picture or changed size).
    void invalidate() { changed_ = true; }

    // Frozen vertex buffers drawn as triangle strips.
    std::uint32_t create_buffer(const GpuVertex* v, std::size_t count);
    void fill_buffer(std::uint32_t buffer, const GpuVertex* v, std::size_t count);
    void free_buffer(std::uint32_t buffer);
    void draw_strip(std::uint32_t buffer, std::size_t count, std::uint32_t texture,
                    bool premultiplied);

    // RGBA rows top to bottom of the bound framebuffer's rectangle.
    std::vector<std::uint8_t> read_pixels(int x, int y, int w, int h);
    // The same from a target, whatever is bound.
    std::vector<std::uint8_t> read_target_pixels(std::uint32_t fbo, int x, int y, int w, int h);

    DrawStats& stats() { return stats_; }
    // Backends alive in the process: every GL call is made by one, so none means no GL at all.
    static int instances() { return instances_; }

private:
    std::unordered_map<std::uint32_t, std::size_t> texture_sizes_;
    std::size_t texture_bytes_ = 0;
    struct TargetRecord {
        std::uint32_t fbo = 0, texture = 0;
        int w = 0, h = 0;
    };
    struct Uniform {
        std::string name;
        int location = -1;
        unsigned type = 0;
        int size = 1;  // array length
        std::vector<float> value;    // as recorded
        std::vector<float> applied;  // as GL has it
        int unit = -1;  // texture unit of a sampler
        std::uint32_t texture = 0, applied_texture = 0;
        bool repeat = false, applied_repeat = false;
    };
    struct Program {
        std::uint32_t id = 0;
        int proj_location = -1, flags_location = -1;
        std::vector<Uniform> uniforms;
        std::uint64_t proj_serial = 0;
        int flags = -1;
        // The default program with each flag combination fixed: 0 where a variant is missing.
        std::array<std::uint32_t, 4> fixed{};
        std::array<int, 4> fixed_proj_location{};
        std::array<std::uint64_t, 4> fixed_proj_serial{};
        bool snapshot_due = true;  // its parameters go into the stream before its next draw
    };
    struct State {
        std::uint32_t texture = 0;
        int program = 0;
        Blend blend = Blend::Normal;
        std::uint8_t mask = 15;
        bool premultiplied = false;
        bool operator==(const State&) const = default;
    };
    enum class Op : std::uint8_t { Bind, Projection, Clear, Triangles, Strip, Uniforms, Blit };
    // What drawing goes into, as recorded (and as GL has it).
    struct Binding {
        std::uint32_t fbo = 0;
        bool top_down = false;  // rows run top to bottom: a target, or the offscreen window
        bool is_target = false;
        int w = 0, h = 0;
        bool operator==(const Binding&) const = default;
    };

    Log& log_;
    std::vector<Program> programs_;
    std::uint32_t vao_ = 0, vbo_ = 0, buffer_vao_ = 0;
    std::size_t vbo_capacity_ = 0, vbo_used_ = 0;
    std::uint32_t white_ = 0;
    std::uint32_t repeat_sampler_ = 0;
    std::vector<TargetRecord> targets_;
    bool offscreen_window_ = false;
    TargetRecord window_;  // the offscreen window
    std::uint32_t frame_surface_ = 0;
    DrawStats stats_;
    static inline int instances_ = 0;

    // Recording.
    std::vector<GpuVertex> batch_;
    State want_;         // what the next draw asks for (texture aside)
    State batch_state_;  // what the queued vertices were asked with
    Binding bound_;
    bool bound_valid_ = false;
    float proj_[16] = {};
    bool projection_due_ = false;     // proj_ goes into the stream before the next command
    std::vector<std::uint8_t> stream_;  // this frame's commands
    std::vector<std::uint8_t> shown_;   // the commands of the last frame sent
    std::size_t sent_ = 0;              // how much of stream_ GL has had
    std::size_t segment_ = 0;           // where the commands into the bound framebuffer begin
    bool changed_ = true;               // the next frame is sent whatever it draws
    bool writes_target_ = false;        // this frame draws into a target
    std::unordered_set<std::uint32_t> shown_textures_;  // textures the last frame sent reads
    std::unordered_set<std::uint32_t> frame_textures_;  // textures this frame reads

    // The kept picture of the game picture's first commands (gpu_kept_picture.cpp).
    struct Kept {
        TargetRecord target;
        // The commands it shows, as recorded, and the textures they read.
        std::vector<std::uint8_t> commands;
        std::unordered_set<std::uint32_t> textures;
        bool valid = false;
        bool used = false;  // this frame showed it or keeps it anew
        int idle_frames = 0;  // frames in a row that did not use it
    };
    Kept kept_;
    // How the frame's first commands are sent: the first `shown` bytes come from the kept
    // picture, and the picture after the first `keep_at` bytes is kept (0: neither).
    struct KeptPlan {
        std::size_t shown = 0, keep_at = 0;
    };
    KeptPlan plan_;
    // The frame's first commands go into the game picture (and were restarted by a full opaque
    // cover); the last frame's first commands, as recorded.
    bool first_open_ = false;
    bool first_covered_ = false;
    std::vector<std::uint8_t> last_first_;

    // GL's side.
    State applied_;
    std::uint32_t applied_program_ = 0;  // the GL program in use
    bool applied_valid_ = false;
    Binding gl_bound_;
    bool gl_bound_valid_ = false;
    float gl_proj_[16] = {};
    std::uint64_t gl_proj_serial_ = 1;

    // Recording (gpu_frame.cpp).
    template <class T>
    void put(const T& value) {
        put_bytes(&value, sizeof(T));
    }
    void put_bytes(const void* bytes, std::size_t n);
    void begin_command();
    void record_binding();
    void close_batch();
    bool covers_binding(const GpuVertex* v) const;
    bool record_blit(const GpuVertex* v);
    void record_uniforms(int program);
    void uses_texture(std::uint32_t texture);
    // A texture or buffer is about to change or go: what is recorded is sent first, and a frame
    // that showed it must be drawn again.
    void before_change(std::uint32_t texture);
    // Sends the recorded commands GL has not had yet.
    void send();

    // Kept picture (gpu_kept_picture.cpp). The end of the command at `at`.
    const std::uint8_t* command_end(const std::uint8_t* at) const;
    // The textures the command at `at` reads (a draw's, a shader's samplers).
    std::vector<std::uint32_t> textures_read(const std::uint8_t* at) const;
    bool is_target_texture(std::uint32_t texture) const;
    // How much of `commands` (whole commands) a kept picture may show: up to the first command
    // that differs from `other` or reads what may change unseen (a target, a vertex buffer).
    std::size_t keepable(const std::vector<std::uint8_t>& commands,
                         const std::vector<std::uint8_t>& other) const;
    // The frame's first commands are complete: plan to copy the kept picture for the ones it
    // shows and to keep the picture after the ones shared with the last frame.
    void close_first_commands();
    // Sends the stream from its start by the plan.
    void run_first();
    void keep_picture(std::size_t commands);
    void free_kept_target();
    void forget_kept();
    void end_frame_kept();

    // GL's side (gpu_frame.cpp, gpu_programs.cpp).
    void run(const std::uint8_t* at, const std::uint8_t* end);
    void gl_bind(const Binding& b);
    // Sets GL up for a draw; false when there is no program to draw with.
    bool apply(const State& s);
    // `flags` -1: a program with its flags fixed.
    void apply_program_uniforms(Program& p, int proj_location, std::uint64_t& proj_serial,
                                int flags);
    void fix_default_flags();
    std::uint32_t link_program(const std::string& fragment_source, std::string* error);
    const std::uint8_t* run_uniforms(const std::uint8_t* at);
    // `v`: the batch's vertices as the stream holds them (not aligned).
    void draw_batch(const State& s, const std::uint8_t* v, std::size_t count);
    Program* program(int index);
    void point_attributes();
    void restore_gl_binding();
};

}  // namespace lt
