/*
 * Turns a row of heights into a textured triangle strip held in a vertex buffer and draws it with
 * the sprite's picture. User event 0 does the building: start_mesh drops the previous mesh and
 * checks the input, the loop emits two vertices per height, and freeze uploads them. The grass
 * lowers its heights first and also keeps a plain coloured strip down to ground_bottom. The flag
 * `ready` guards the buffer, which is drawn or freed only while it is set.
 */
#include "infinite_games/race/race_road.h"

#include "infinite_games/race/race_assets.h"
#include "shell/globals.h"
#include "shell/logging.h"

namespace lt {

namespace {

// The colours of the overlay's joins, point i joined to the one before in colour i mod 6.
constexpr int overlay_colors[6] = {0, 8421504, 32768, 16711680, 65280, 4235519};
constexpr int overlay_point_color = 16711680;

}  // namespace

bool race_road::start_mesh() {
    if (!vertex_format) {
        logging(log_warning, "No vertex format, can't continue");
        return false;
    }
    // The format check comes first, so without a format the old mesh stays and is still drawn.
    // From here on it is gone, even when the heights turn out to be empty.
    if (ready) engine().gfx().free_vertex_buffer(buffer);
    ready = false;
    points.clear();
    // Both builders read pos_y[0] and divide by max_parts right after this.
    return !pos_y.empty() && max_parts >= 1;
}

// Overwrites the buffer id without freeing it, so start_mesh must have run before.
void race_road::freeze(const std::vector<TexturedVertex>& strip) {
    buffer = engine().gfx().create_vertex_buffer(strip);
    ready = true;
}

void race_road::on_user_event(int n) {
    if (n != 0 || !start_mesh()) return;
    y = pos_y[0];
    const double w = race_sprite_width(mesh_sprite), h = race_sprite_height(mesh_sprite);
    const UvRect uv = engine().gfx().sprite_uvs(mesh_sprite, 0);
    std::vector<TexturedVertex> strip;
    // P segments need P + 1 points, hence the <=; a shorter height list ends the strip early. With
    // w = 400 and P = 4 the points lie 0, 100, 200, 300 and 400 right of x.
    for (int i = 0; i <= max_parts && i < static_cast<int>(pos_y.size()); ++i) {
        const double px = x + w / max_parts * i, py = pos_y[static_cast<std::size_t>(i)];
        const float u = uv.left + (uv.right - uv.left) / static_cast<float>(max_parts) * i;
        strip.push_back({px, py, u, uv.top});
        strip.push_back({px, py + h, u, uv.bottom});
        points.emplace_back(px, py);
    }
    freeze(strip);
}

void race_road::draw_overlay() const {
    if (!g().is_debug_mode) return;
    Gfx& gfx = engine().gfx();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            gfx.draw_line(points[i - 1].first, points[i - 1].second, points[i].first,
                          points[i].second, 3, overlay_colors[i % 6], 1);
        gfx.draw_circle(points[i].first, points[i].second, 5, overlay_point_color, 1);
    }
}

void race_road::on_draw() {
    if (ready) engine().gfx().draw_vertex_buffer(buffer, mesh_sprite, 0);
    draw_overlay();
}

void race_road::on_destroy() {
    if (ready && !engine().gfx().free_vertex_buffer(buffer))
        logging(log_error, "race road: its mesh could not be freed");
    ready = false;
}

void race_grass::on_create() {
    ground_bottom = g().view_y2 + 512;
}

void race_grass::on_user_event(int n) {
    if (n != 0 || !start_mesh()) return;
    // Lowers the stored heights themselves, so a rebuild needs fresh ones in pos_y.
    for (double& h : pos_y) h += y_disp;
    y = pos_y[0];
    const double h = race_sprite_height(mesh_sprite);
    const UvRect uv = engine().gfx().sprite_uvs(mesh_sprite, 0);
    std::vector<TexturedVertex> strip;
    for (int i = 0; i <= max_parts && i < static_cast<int>(pos_y.size()); ++i) {
        const double px = x + road_sprite_width / max_parts * i;
        const double py = pos_y[static_cast<std::size_t>(i)];
        const float u = uv.left + (uv.right - uv.left) / static_cast<float>(max_parts) * i;
        // The picture stands on the line, while the road's hangs below it.
        strip.push_back({px, py, u, uv.bottom});
        strip.push_back({px, py - h, u, uv.top});
        points.emplace_back(px, py);
    }
    freeze(strip);
    ground.clear();
    for (const auto& [px, py] : points) {
        ground.push_back({px, py, ground_color, image_alpha});
        ground.push_back({px, ground_bottom, ground_color, image_alpha});
    }
}

void race_grass::on_draw() {
    if (ready) {
        // Alpha is stored per vertex; the first one can speak for the whole strip because they are
        // set together.
        if (!ground.empty() && ground.front().alpha != image_alpha)
            for (ColorVertex& v : ground) v.alpha = image_alpha;
        Gfx& gfx = engine().gfx();
        gfx.draw_triangle_strip(ground);
        gfx.draw_vertex_buffer(buffer, mesh_sprite, 0);
    }
    draw_overlay();
}

}  // namespace lt
