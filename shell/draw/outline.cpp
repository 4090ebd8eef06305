#include "shell/draw/outline.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/text/text_draw.h"
#include "shell/draw/draw_guard.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"

namespace lt {
namespace {

constexpr double pi = 3.14159265358979323846;

// Render targets freed together when the effect is done, however it ends.
class Targets {
public:
    explicit Targets(Gfx& gfx) : gfx_(gfx) {}
    ~Targets() {
        for (TargetId t : made_) gfx_.free_target(t);
    }
    Targets(const Targets&) = delete;
    Targets& operator=(const Targets&) = delete;

    // A new target cleared to transparency and set for drawing.
    TargetId begin(int w, int h) {
        const TargetId t = gfx_.create_target(w, h);
        made_.push_back(t);
        gfx_.set_target(t);
        gfx_.clear(c_black, 0);
        return t;
    }
    void free(TargetId t) {
        gfx_.free_target(t);
        made_.erase(std::remove(made_.begin(), made_.end(), t), made_.end());
    }

private:
    Gfx& gfx_;
    std::vector<TargetId> made_;
};

int target_side(double v) {
    return std::max(1, static_cast<int>(std::ceil(v)));
}

// Draws `source` (w × h pixels) through the outline shader at its top-left corner.
void outline_pass(Gfx& gfx, TargetId source, int w, int h, const OutlineStyle& st,
                  double picture_alpha) {
    gfx.set_shader(gfx.shader("shd_outline"));
    const Rgba line = to_rgba(st.line_color, st.line_alpha);
    const double res = st.resolution > 0 ? st.resolution : 1;
    gfx.set_uniform("u_line_color", {line.r, line.g, line.b, line.a});
    gfx.set_uniform("u_pixel_size",
                    {static_cast<float>(1.0 / w / res), static_cast<float>(1.0 / h / res)});
    gfx.set_uniform("u_thickness", {static_cast<float>(st.line_width * res)});
    gfx.set_uniform("u_roundness", {static_cast<float>(st.roundness)});
    gfx.set_uniform("u_tolerance", {static_cast<float>(st.tolerance)});
    gfx.set_uniform("u_uv", {0, 0, 1, 1});
    gfx.draw_target(source, 0, 0, 1, 1, c_white, picture_alpha);
    gfx.reset_shader();
}

// Draws `source` (w pixels wide) through the blur shader, replacing what lies under it.
void blur_pass(Gfx& gfx, TargetId source, int w, double level) {
    gfx.set_shader(gfx.shader("shd_blur"));
    gfx.set_uniform("blur_lvl", {static_cast<float>(level)});
    gfx.set_uniform("pixel_size", {static_cast<float>(1.0 / w)});
    gfx.set_blend(Blend::Off);
    gfx.draw_target(source, 0, 0);
    gfx.set_blend(Blend::Normal);
    gfx.reset_shader();
}

}  // namespace

void draw_text_outline_t(double x, double y, std::string_view text, int color, int outline_color,
                         double scale, double angle) {
    std::string lines(text);
    std::replace(lines.begin(), lines.end(), '#', '\n');
    TextDrawer& td = engine().service<TextDrawer>();
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
        td.draw_text(x + dx, y + dy, lines, outline_color, 1, scale, scale, angle);
    td.draw_text(x, y, lines, color, 1, scale, scale, angle);
    engine().gfx().set_color(color);
}

void draw_sprite_outline(SpriteId sprite, double x, double y, double xscale, double yscale,
                         double angle, int color, double alpha, const OutlineStyle& st) {
    Gfx& gfx = engine().gfx();
    const Sprite* sp = gfx.sprites().get(sprite);
    if (!sp || xscale == 0 || yscale == 0) return;
    const double lw = st.line_width, ox = sp->xorigin + lw, oy = sp->yorigin + lw;
    const int w = target_side(sp->width + 2 * lw), h = target_side(sp->height + 2 * lw);
    guarded_draw("draw_sprite_outline", [&] {
        Targets targets(gfx);
        gfx.set_blend(Blend::Normal);
        const TargetId shape = targets.begin(w, h);
        gfx.draw_sprite(sprite, 0, ox, oy, {1, 1, 0, color, 1});
        gfx.reset_target();

        TargetId result = targets.begin(w, h);
        outline_pass(gfx, shape, w, h, st, 0);
        gfx.reset_target();
        targets.free(shape);

        if (st.blur) {
            const TargetId line = result;
            result = targets.begin(w, h);
            blur_pass(gfx, line, w, st.blur_level);
            gfx.draw_sprite(sprite, 0, ox, oy, {1, 1, 0, color, alpha});
            gfx.reset_target();
        }
        // The target's corner goes where the sprite's origin lands on (x, y), scaled and turned.
        const double a = angle * pi / 180, ca = std::cos(a), sa = std::sin(a);
        const double lx = -ox * xscale, ly = -oy * yscale;
        gfx.draw_target_ext(result, x + lx * ca + ly * sa, y - lx * sa + ly * ca,
                            {xscale, yscale, angle, c_white, 1});
    });
}

void draw_sprite_outline(const Entity& self, SpriteId sprite, const OutlineStyle& style) {
    draw_sprite_outline(sprite, self.x, self.y, self.image_xscale, self.image_yscale,
                        self.image_angle, self.image_blend, self.image_alpha, style);
}

SpriteId outline_sprite_get(SpriteId sprite, double width, double height, const OutlineStyle& st) {
    Gfx& gfx = engine().gfx();
    const Sprite* sp = gfx.sprites().get(sprite);
    if (!sp || sp->width <= 0 || sp->height <= 0) return no_sprite;
    if (!(width > 0 && height > 0)) {
        width = sp->width;
        height = sp->height;
    }
    const double lw = st.line_width, extra = st.blur ? st.blur_level : 0;
    const int w = target_side(width + 2 * lw + extra), h = target_side(height + 2 * lw + extra);
    const double scale = std::max(width, height) / std::max(sp->width, sp->height);
    SpriteId made;
    guarded_draw("outline_sprite_get", [&] {
        Targets targets(gfx);
        gfx.set_blend(Blend::Normal);
        // The silhouette: the picture's opacity, the background colour everywhere.
        const TargetId shape = targets.begin(w, h);
        gfx.draw_sprite(sprite, 0, w / 2.0 + (sp->xorigin - sp->width / 2.0) * scale,
                        h / 2.0 + (sp->yorigin - sp->height / 2.0) * scale,
                        {scale, scale, 0, c_white, 1});
        gfx.set_color_write(true, true, true, false);
        gfx.draw_rect(0, 0, w, h, st.background_color, 1);
        gfx.set_color_write(true, true, true, true);
        gfx.reset_target();

        TargetId result = targets.begin(w, h);
        outline_pass(gfx, shape, w, h, st, st.background_alpha);
        gfx.reset_target();
        targets.free(shape);

        if (st.blur) {
            const TargetId line = result;
            result = targets.begin(w, h);
            blur_pass(gfx, line, w, st.blur_level);
            gfx.reset_target();
        }
        made = gfx.sprite_from_target(result, 0, 0, w, h);
        if (made) gfx.sprites().set_origin(made, w / 2.0, h / 2.0);
    });
    if (made) g().load_res.push_back(made);
    return made;
}

}  // namespace lt
