#include "letter_games/tracing/tracing_element.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "letter_games/tracing/tracing_character.h"
#include "letter_games/tracing/tracing_controller.h"
#include "letter_games/tracing/tracing_replay.h"
#include "platform/runtime/engine.h"
#include "shell/draw/draw_guard.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/logging.h"

namespace lt {

namespace {

constexpr double part_fade_step = 0.05;

// Draws a target over another taking its colours as they stand, not weighted by their opacity:
// in subtractive blending the destination becomes destination × (1 − source) channel by channel,
// so a mask pixel cut to (1, 0.5, 1, 0) by the guide darkens the part without hiding it.
constexpr const char* straight_subtract_shader = "shd_tracing_mask";
constexpr const char* straight_subtract_body = R"(
void main() { lt_frag = lt_texel(lt_uv) * lt_color; }
)";

struct MaskShader : EngineService {
    explicit MaskShader(Engine& e)
        : id(e.gfx().add_shader(straight_subtract_shader, straight_subtract_body)) {}
    ShaderId id;
};

ShaderId mask_shader() {
    return engine().service<MaskShader>().id;
}

// The stroke in play as the parts see it: the replay's while it exists, else the character's;
// -1 when neither exists.
int stroke_in_play() {
    World& w = engine().world();
    if (const auto* r = w.first<tracing_replay>()) return r->current_index - 1;
    if (const auto* c = w.first<tracing_character>()) return c->current_element - 1;
    return -1;
}

// The points of the path in play and the fraction reached along it: the replay's curve through
// its shifted control points, or the character's stroke samples. A stroke whose path has gone
// (the character between strokes) counts as passed whole along the element's own samples.
struct PassedPath {
    std::vector<PathPoint> points;
    double fraction = 0;
};

PassedPath passed_path(const tracing_element& e) {
    World& w = engine().world();
    PassedPath out;
    if (const auto* r = w.first<tracing_replay>()) {
        if (r->replay_path) {
            out.points = r->replay_path->points();
            out.fraction = r->on_path() ? r->path_position : 1;
        }
        return out;
    }
    const auto* c = w.first<tracing_character>();
    if (c && c->on_stroke()) {
        out.points = c->character_path->points();
        out.fraction = c->path_position;
        return out;
    }
    for (const StrokePoint& s : e.my_path) out.points.push_back({s.x, s.y});
    out.fraction = 1;
    return out;
}

// Where the reveal circle stands this frame: the replay point, else the character.
bool reveal_centre(double& x, double& y) {
    World& w = engine().world();
    const Entity* at = w.first<tracing_replay>();
    if (!at) at = w.first<tracing_character>();
    if (!at) return false;
    x = at->x;
    y = at->y;
    return true;
}

}  // namespace

int passed_point_index(double p, std::size_t count) {
    if (count == 0) return -1;
    const double i = std::floor(std::clamp(p, 0.0, 1.0) * static_cast<double>(count));
    return std::min(static_cast<int>(i), static_cast<int>(count) - 1);
}

tracing_element* tracing_element_at(int index) {
    for (tracing_element* e : engine().world().all<tracing_element>())
        if (e->index == index) return e;
    return nullptr;
}

void tracing_element::on_create() {
    mt_prec = true;
    image_alpha = 1;
}

void tracing_element::on_draw() {
    const tracing_controller* ctl = tracing_control();
    if (!ctl) return;
    if (ctl->dev_mode) {
        draw_placement();
        return;
    }
    const int color = ctl->symbol_color;
    const bool replaying = engine().world().exists<tracing_replay>();
    if (ctl->tracing_finished) {
        if (ctl->symbol_alpha_down) image_alpha = std::max(0.0, image_alpha - part_fade_step);
        if (!replaying) {
            draw_whole(color);
            return;
        }
    }
    const int c = stroke_in_play();
    if (index > c) return;
    if (index < c) {
        if (replaying) image_alpha = 1;
        draw_whole(color);
        return;
    }
    draw_revealing(color);
}

void tracing_element::draw_whole(int color) {
    safe_draw_sprite_ext(sprite(), 0, x, y, 1, 1, 0, color, image_alpha);
}

void tracing_element::make_targets() {
    Gfx& gfx = engine().gfx();
    discard_targets();
    const int w = static_cast<int>(std::ceil(g().game_width));
    const int h = static_cast<int>(std::ceil(g().game_height));
    surf = gfx.create_target(w, h);
    surf_2 = gfx.create_target(w, h);
    gfx.set_target(surf);
    gfx.clear(c_black, 0);
    gfx.reset_target();
    gfx.set_target(surf_2);
    gfx.clear(c_white, 1);
    gfx.set_blend(Blend::Subtract);
    // The guide is cut once: cutting it again each frame would take the rest of its green away.
    if (!engine().world().exists<tracing_replay>()) {
        for (std::size_t i = 0; i + 1 < my_path.size(); i += 2)
            gfx.draw_line(my_path[i].x, my_path[i].y, my_path[i + 1].x, my_path[i + 1].y,
                          guide_width, guide_color, 1);
    }
    // What was passed before the targets were made (lost, or discarded for the replay) is cut
    // again in white, exactly as the frames cut it.
    const PassedPath passed = passed_path(*this);
    const int last = passed_point_index(passed.fraction, passed.points.size());
    for (int i = 0; i <= last; ++i) {
        const PathPoint& p = passed.points[static_cast<std::size_t>(i)];
        gfx.draw_circle(p.x, p.y, reveal_radius, c_white, 1);
    }
    gfx.set_blend(Blend::Normal);
    gfx.reset_target();
    logging(log_debug, "INIT SURF");
}

void tracing_element::draw_revealing(int color) {
    if (!sprite_exists(sprite())) return;
    Gfx& gfx = engine().gfx();
    guarded_draw("tracing_element reveal", [&] {
        if (!gfx.target_exists(surf) || !gfx.target_exists(surf_2)) make_targets();
        double cx = 0, cy = 0;
        gfx.set_target(surf_2);
        gfx.set_blend(Blend::Subtract);
        if (reveal_centre(cx, cy)) gfx.draw_circle(cx, cy, reveal_radius, c_white, 1);
        gfx.reset_target();

        gfx.set_target(surf);
        gfx.set_blend(Blend::Normal);
        gfx.clear(c_black, 0);
        safe_draw_sprite_ext(sprite(), 0, x, y, 1, 1, 0, color, 1);
        gfx.set_blend(Blend::Subtract);
        gfx.set_shader(mask_shader());
        gfx.draw_target(surf_2, 0, 0);
        gfx.reset_shader();
        gfx.set_blend(Blend::Normal);
        gfx.reset_target();
        gfx.draw_target(surf, 0, 0);
    });
}

void tracing_element::discard_targets() {
    Gfx& gfx = engine().gfx();
    if (gfx.target_exists(surf)) gfx.free_target(surf);
    if (gfx.target_exists(surf_2)) gfx.free_target(surf_2);
    surf = surf_2 = no_target;
}

void tracing_element::on_destroy() {
    discard_targets();
}

}  // namespace lt
