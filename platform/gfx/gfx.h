#pragma once
// Drawing: the one camera (view) over the room, the game picture it is drawn into, the GUI layer,
// sprites, shapes, render targets, blend modes and shaders. In --video=none there is no GPU:
// every draw call returns at once, sprites keep their CPU side and render targets exist as sizes.
//
// Coordinate spaces: the room draw events draw in room units through the view into the game
// picture; post-draw draws in window pixels; draw GUI in GUI units; while a render target is set,
// drawing is in that target's pixels with (0, 0) at its top-left corner.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/sprite.h"

namespace lt {

class GpuBackend;
class Log;

enum class Blend { Normal, Add, Subtract, Off };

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
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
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
};

class Gfx {
public:
    // With `gpu` null (video none) nothing is drawn.
    Gfx(std::unique_ptr<GpuBackend> gpu, Log& log, int window_w, int window_h);
    ~Gfx();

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

    // Frame phases, called by the engine.
    void begin_frame(int clear_color);
    void begin_room_draw();
    void end_room_draw();  // draws the game picture into the window unless switched off
    void begin_post_draw();
    void begin_gui();
    void end_frame();
    // The next end_frame writes the window picture to this PNG file.
    void request_screenshot(const std::filesystem::path& file);
    bool take_screenshot_result() { return std::exchange(screenshot_ok_, false); }

    // State.
    void set_blend(Blend mode);
    Blend blend() const { return blend_; }
    void set_color_write(bool r, bool g, bool b, bool a);
    void set_alpha(double a) { draw_alpha_ = a; }
    double alpha() const { return draw_alpha_; }
    void set_color(int c) { draw_color_ = c; }
    int color() const { return draw_color_; }

    // Shaders by name ("shd_rectCutOut", ...); invalid when unknown or not compiled.
    ShaderId shader(const std::string& name);
    void set_shader(ShaderId shader);
    void reset_shader();
    void set_uniform(const std::string& name, std::vector<float> values);

    // Render targets. Drawing goes into the target that is set until it is reset.
    TargetId create_target(int w, int h);
    bool target_exists(TargetId t) const;
    int target_width(TargetId t) const;
    int target_height(TargetId t) const;
    void free_target(TargetId t);
    void set_target(TargetId t);
    void reset_target();
    void clear(int color, double alpha);
    bool save_target_png(TargetId t, const std::filesystem::path& file);
    std::vector<std::uint8_t> read_target(TargetId t);  // RGBA rows top to bottom
    void write_target(TargetId t, const std::vector<std::uint8_t>& rgba);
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

    // Shapes.
    void draw_rect(double x1, double y1, double x2, double y2, int color, double alpha,
                   bool outline = false);
    void draw_circle(double x, double y, double r, int color, double alpha, bool outline = false);
    void draw_line(double x1, double y1, double x2, double y2, double width, int color,
                   double alpha);
    void draw_triangle_strip(const std::vector<ColorVertex>& vertices);
    // Triangles (three vertices each) from one texture, through the batched sprite path.
    // `premultiplied` says the texture's colours are already multiplied by its alpha.
    void draw_triangles(const Texture& texture, const std::vector<TexturedVertex>& vertices,
                        bool premultiplied = false);

    DrawStats stats() const { return stats_; }
    void reset_stats() { stats_ = {}; }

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
    double draw_alpha_ = 1;
    int draw_color_ = c_white;
    DrawStats stats_;
    std::filesystem::path screenshot_file_;
    bool screenshot_ok_ = false;

    struct TargetSlot {
        int w = 0, h = 0;
        std::uint32_t handle = 0;  // GPU target, 0 when nothing draws
        std::uint32_t generation = 1;
        bool live = false;
    };
    std::vector<TargetSlot> targets_;
    TargetId current_target_;
    enum class Space { Room, Window, Gui } space_ = Space::Room;

    friend class GpuBackend;
    const TargetSlot* slot(TargetId t) const;
    void apply_space();
    // A rectangle of a frame with its corner (ox, oy) placed at (x, y), scaled and turned.
    void draw_region(const Sprite& s, double frame, double left, double top, double w, double h,
                     double x, double y, double ox, double oy, const SpriteStyle& st);
};

}  // namespace lt
