#pragma once
// Drawing: the one camera (view) over the room, the game picture it is drawn into, the GUI layer,
// sprites, shapes, render targets, blend modes and shaders. In --video=none there is no GPU:
// every draw call returns at once, sprites keep their CPU side and render targets exist as sizes
// whose pixels are known only through clear and write (drawing into them does nothing).
//
// Coordinate spaces: the room draw events draw in room units through the view into the game
// picture; post-draw draws in window pixels; draw GUI in GUI units; while a render target is set,
// drawing is in that target's pixels with (0, 0) at its top-left corner.
//
// Pixels: render targets hold straight (not premultiplied) alpha, as loaded pictures do, so a
// target's bytes read, saved as PNG and written back are the same bytes.
//
// Blend modes, with source s (the drawn pixel) and destination d:
//   Normal    rgb = s.rgb × s.a + d.rgb × (1 − s.a),  a = s.a + d.a × (1 − s.a)
//   Add       rgb = d.rgb + s.rgb × s.a,              a = d.a + s.a
//   Subtract  rgb = d.rgb × (1 − s.rgb × s.a),        a = d.a × (1 − s.a)
//             (destination × (1 − source) channel by channel, opacity included: a transparent
//             source pixel takes nothing away)
//   Off       the source replaces the destination
//   Multiply  rgb = s.rgb × s.a × d.rgb + d.rgb × (1 − s.a),  a as Normal (skeleton slots)
//   Screen    rgb = s.rgb × s.a + d.rgb × (1 − s.rgb × s.a),   a as Normal (skeleton slots)
//
// Batching: consecutive draws from one texture with the same blend mode, colour-write mask and
// shader (and no parameter change in between) go out in one draw call. Shapes share one texture,
// so shapes batch with each other too.
//
// Errors never crash: an unknown sprite, a freed target or a shader that failed to compile is
// logged once and draws nothing.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/sprite.h"

namespace lt {

class ByteBuffer;
class GpuBackend;
class Log;

enum class Blend { Normal, Add, Subtract, Off, Multiply, Screen };

struct TargetId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool valid() const { return generation != 0; }
    explicit operator bool() const { return valid(); }
    bool operator==(const TargetId&) const = default;
};
inline constexpr TargetId no_target{};

struct ShaderId {
    int index = -1;
    bool valid() const { return index >= 0; }
    bool operator==(const ShaderId&) const = default;
};

// A frozen vertex buffer (drawn as one triangle strip).
struct VertexBufferId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool valid() const { return generation != 0; }
    explicit operator bool() const { return valid(); }
    bool operator==(const VertexBufferId&) const = default;
};
inline constexpr VertexBufferId no_vertex_buffer{};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

// A frame's rectangle in its texture, in texture coordinates 0..1.
struct UvRect {
    float left = 0, top = 0, right = 1, bottom = 1;
};

// How a sprite is drawn: scale, rotation in degrees (counter-clockwise), tint and opacity.
struct SpriteStyle {
    double xscale = 1, yscale = 1;
    double angle = 0;
    int color = c_white;
    double alpha = 1;
};

struct ColorVertex {
    double x = 0, y = 0;
    int color = c_white;
    double alpha = 1;
};

// A vertex of a textured triangle (skeleton meshes): position, texture coordinates 0..1, tint.
struct TexturedVertex {
    double x = 0, y = 0;
    float u = 0, v = 0;
    int color = c_white;
    double alpha = 1;
};

struct DrawStats {
    int draw_calls = 0;
    int sprites = 0;
    bool presented = false;  // the frame went to the GPU (false: it repeated the last picture)
};

class Gfx {
public:
    // With `gpu` null (video none) nothing is drawn.
    Gfx(std::unique_ptr<GpuBackend> gpu, Log& log, int window_w, int window_h);
    ~Gfx();
    Gfx(const Gfx&) = delete;
    Gfx& operator=(const Gfx&) = delete;

    bool active() const { return gpu_ != nullptr; }
    SpriteStore& sprites() { return sprites_; }
    const SpriteStore& sprites() const { return sprites_; }
    GpuBackend* gpu() const { return gpu_.get(); }

    // Window, view, game picture, GUI.
    int window_width() const { return window_w_; }
    int window_height() const { return window_h_; }
    void set_window_size(int w, int h);
    void set_view(double x, double y, double w, double h);
    Rect view() const { return view_; }
    void set_port_size(int w, int h);  // size of the game picture in pixels
    int port_width() const { return port_w_; }
    int port_height() const { return port_h_; }
    void set_gui_size(double w, double h);
    double gui_width() const { return gui_w_; }
    double gui_height() const { return gui_h_; }
    // Where the game picture is shown in the window (centred, scaled to fit).
    Rect app_rect() const;
    bool game_picture_exists() const { return active(); }
    void set_app_surface_drawing(bool on) { app_surface_drawing_ = on; }
    bool app_surface_drawing() const { return app_surface_drawing_; }
    // The game picture as a render target (to copy from); no_target when nothing draws.
    TargetId app_surface() const { return app_surface_; }

    // Frame phases, called by the engine. begin_frame also puts the drawing state back to its
    // defaults (normal blending, every channel written, no shader, no target set).
    void begin_frame(int clear_color);
    void begin_room_draw();
    void end_room_draw();  // draws the game picture into the window unless switched off
    void begin_post_draw();
    void begin_gui();
    // Sends the frame to the GPU unless it draws exactly what the last frame sent drew (same
    // draws, targets and view, nothing written to a target, no screenshot asked, not
    // invalidated). True when it was sent: the window is then to be presented; otherwise the
    // window keeps its picture.
    bool end_frame();
    // The next frame is drawn whatever it draws (the window was resized or uncovered).
    void invalidate();
    // The next end_frame writes the window picture to this PNG file.
    void request_screenshot(const std::filesystem::path& file);
    bool take_screenshot_result() { return std::exchange(screenshot_ok_, false); }

    // State.
    void set_blend(Blend mode);
    Blend blend() const { return blend_; }
    void set_color_write(bool r, bool g, bool b, bool a);
    std::array<bool, 4> color_write() const { return color_write_; }
    void set_alpha(double a) { draw_alpha_ = a; }
    double alpha() const { return draw_alpha_; }
    void set_color(int c) { draw_color_ = c; }
    int color() const { return draw_color_; }

    // Shaders by name ("shd_rectCutOut", ...; the list is in shader_library.h); invalid when
    // unknown or not compiled. Programs compile on first use. While an invalid shader is set
    // (one that failed), nothing is drawn until reset_shader.
    ShaderId shader(const std::string& name);
    // A program of the caller's own under a name (a fragment body as shader_library.h says).
    // A failed compile is logged and gives an invalid id.
    ShaderId add_shader(const std::string& name, const std::string& fragment_body);
    void set_shader(ShaderId shader);
    void reset_shader();
    ShaderId current_shader() const { return shader_; }
    // A parameter of the shader that is set (or of a given one). Ints and bools take the values
    // rounded; arrays take as many elements as the values fill.
    void set_uniform(const std::string& name, std::vector<float> values);
    void set_uniform(ShaderId shader, const std::string& name, std::vector<float> values);
    // A sampler parameter from a sprite's frame texture or a target's picture; `repeat` tiles it.
    void set_sampler(const std::string& name, SpriteId sprite, double frame = 0,
                     bool repeat = false);
    void set_sampler(const std::string& name, TargetId target, bool repeat = false);

    // Render targets. set_target makes drawing go into a target until reset_target; targets set
    // while one is set stack, and reset_target goes back to the one before.
    TargetId create_target(int w, int h);
    bool target_exists(TargetId t) const;
    int target_width(TargetId t) const;
    int target_height(TargetId t) const;
    void free_target(TargetId t);
    void set_target(TargetId t);
    void reset_target();
    TargetId current_target() const;
    // Clears what drawing goes into (honouring the colour-write mask).
    void clear(int color, double alpha);
    // Every target is gone, as after a device reset (the game picture is made again next frame).
    void lose_targets();
    bool save_target_png(TargetId t, const std::filesystem::path& file);
    std::vector<std::uint8_t> read_target(TargetId t);  // RGBA rows top to bottom
    // A rectangle of a target; what lies outside the target reads as transparent black.
    std::vector<std::uint8_t> read_target(TargetId t, int x, int y, int w, int h);
    void write_target(TargetId t, const std::vector<std::uint8_t>& rgba);
    // A target's pixels into a byte buffer from `offset` on (the buffer grows to hold them), and
    // back; false for a missing target or a buffer too short.
    bool buffer_get_target(TargetId t, ByteBuffer& buffer, std::size_t offset = 0);
    bool buffer_set_target(TargetId t, const ByteBuffer& buffer, std::size_t offset = 0);
    // One pixel as colour and alpha; (0, 0) when nothing draws.
    std::pair<int, double> read_pixel(TargetId t, int x, int y);
    // A sprite that copies a rectangle of a target's picture.
    SpriteId sprite_from_target(TargetId t, int x, int y, int w, int h);

    // Sprites (a skeleton sprite draws its setup pose; entities draw their own animation state).
    void draw_sprite(SpriteId s, double frame, double x, double y, const SpriteStyle& style = {});
    void draw_sprite_stretched(SpriteId s, double frame, double x, double y, double w, double h,
                               int color = c_white, double alpha = 1);
    void draw_sprite_part(SpriteId s, double frame, double left, double top, double w, double h,
                          double x, double y, const SpriteStyle& style = {});
    void draw_sprite_pos(SpriteId s, double frame, const std::array<double, 8>& corners,
                         double alpha);
    void draw_sprite_nine(SpriteId s, double frame, double x, double y, double w, double h,
                          int color = c_white, double alpha = 1);
    void draw_target(TargetId t, double x, double y, double xscale = 1, double yscale = 1,
                     int color = c_white, double alpha = 1);
    void draw_target_stretched(TargetId t, double x, double y, double w, double h,
                               int color = c_white, double alpha = 1);
    // A target's picture scaled and turned about its top-left corner (placed at x, y).
    void draw_target_ext(TargetId t, double x, double y, const SpriteStyle& style);
    // A frame's rectangle in its texture (for texture coordinates of strips and buffers).
    UvRect sprite_uvs(SpriteId s, double frame) const;
    // The size of one texel of a frame's texture in texture coordinates (a shader's "pixel
    // size"). A picture in an atlas page shares its texture: shaders that read around a pixel
    // (blur, outline) are best given a target or a sprite after SpriteStore::ensure_own_texture.
    std::pair<double, double> sprite_texel_size(SpriteId s, double frame) const;

    // Shapes.
    void draw_rect(double x1, double y1, double x2, double y2, int color, double alpha,
                   bool outline = false);
    void draw_circle(double x, double y, double r, int color, double alpha, bool outline = false);
    void draw_line(double x1, double y1, double x2, double y2, double width, int color,
                   double alpha);
    void draw_triangle_strip(const std::vector<ColorVertex>& vertices);
    // A strip textured with a sprite's frame texture; u, v are texture coordinates of that
    // texture (sprite_uvs gives the frame's rectangle).
    void draw_triangle_strip(SpriteId sprite, double frame,
                             const std::vector<TexturedVertex>& vertices);
    // Triangles (three vertices each) from one texture, through the batched sprite path.
    // `premultiplied` says the texture's colours are already multiplied by its alpha.
    void draw_triangles(const Texture& texture, const std::vector<TexturedVertex>& vertices,
                        bool premultiplied = false);

    // Vertex buffers: a strip made once (frozen) and drawn whole each frame, plain or with a
    // sprite frame's texture. free_vertex_buffer is false (and logs) for a buffer that is gone.
    VertexBufferId create_vertex_buffer(const std::vector<TexturedVertex>& strip);
    // Fills a buffer anew (a rebuilt piece keeps its buffer); false for a buffer that is gone.
    bool set_vertex_buffer(VertexBufferId b, const std::vector<TexturedVertex>& strip);
    bool vertex_buffer_exists(VertexBufferId b) const;
    std::size_t vertex_buffer_size(VertexBufferId b) const;
    bool free_vertex_buffer(VertexBufferId b);
    void draw_vertex_buffer(VertexBufferId b, SpriteId sprite = no_sprite, double frame = 0);

    // Sends queued draws to the GPU (the frame end does it; benchmarks and read-backs need it).
    void flush();
    DrawStats stats() const;
    void reset_stats();

private:
    std::unique_ptr<GpuBackend> gpu_;
    Log& log_;
    SpriteStore sprites_;
    int window_w_, window_h_;
    Rect view_{0, 0, 1024, 575};
    int port_w_, port_h_;
    double gui_w_, gui_h_;
    bool app_surface_drawing_ = true;
    TargetId app_surface_;
    Blend blend_ = Blend::Normal;
    std::array<bool, 4> color_write_{true, true, true, true};
    double draw_alpha_ = 1;
    int draw_color_ = c_white;
    DrawStats stats_;
    int draw_calls_base_ = 0;
    std::filesystem::path screenshot_file_;
    bool screenshot_ok_ = false;
    std::set<std::string> reported_;

    struct TargetSlot {
        int w = 0, h = 0;
        std::uint32_t handle = 0;  // GPU target, 0 when nothing draws
        std::uint32_t generation = 1;
        bool live = false;
        std::vector<std::uint8_t> pixels;  // with no GPU: what clear and write put there
    };
    std::vector<TargetSlot> targets_;
    std::vector<TargetId> target_stack_;
    enum class Space { Room, Window, Gui } space_ = Space::Room;

    struct ShaderSlot {
        std::string name;
        std::string body;
        int program = -1;  // GPU program; -1 not compiled yet
        bool failed = false;
    };
    std::vector<ShaderSlot> shaders_;
    ShaderId shader_;
    bool shader_broken_ = false;  // an invalid shader is set: draw nothing

    struct BufferSlot {
        std::uint32_t handle = 0;
        std::size_t count = 0;
        std::uint32_t generation = 1;
        bool live = false;
    };
    std::vector<BufferSlot> buffers_;

    friend class GpuBackend;
    const TargetSlot* slot(TargetId t) const;
    TargetSlot* slot(TargetId t);
    const BufferSlot* buffer_slot(VertexBufferId b) const;
    void apply_space();
    bool drawing() const { return gpu_ && !shader_broken_; }
    // Logs a drawing error the first time it happens.
    void report(const std::string& what);
    int program_of(ShaderId s);
    const SpriteFrame* frame_of(SpriteId s, double frame, const Sprite** sprite = nullptr);
    // A rectangle of a frame with its corner (ox, oy) placed at (x, y), scaled and turned.
    // `seams` (1 left, 2 right, 4 top, 8 bottom) are edges inside the picture (nine-slice cuts):
    // there filtering stays half a texel inside, so a stretched slice takes no colour across.
    void draw_region(const Sprite& s, double frame, double left, double top, double w, double h,
                     double x, double y, double ox, double oy, const SpriteStyle& st,
                     int seams = 0);
    void draw_quad(std::uint32_t texture, bool premultiplied, const double* px, const double* py,
                   float u0, float v0, float u1, float v1, int color, double alpha);
};

}  // namespace lt
