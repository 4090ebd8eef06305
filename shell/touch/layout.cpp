#include "shell/touch/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/touch/btn_home.h"

namespace lt {
namespace {

// The area a routine measures against and the factor its margins are multiplied by.
struct Area {
    double left, top, right, bottom, zoom;
};

Area area(bool camera) {
    const Globals& gl = g();
    if (!camera) return {gl.view_x, gl.view_y, gl.view_x2, gl.view_y2, 1};
    const Rect v = engine().gfx().view();
    const double zoom = gl.game_width > 0 ? v.w / gl.game_width : 1;
    return {v.x, v.y, v.x + v.w, v.y + v.h, zoom};
}

// Upper bound first, so that a box larger than the area keeps its left (or top) edge in view.
double clamp_low_wins(double v, double low, double high) {
    return std::max(low, std::min(v, high));
}

double dist(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

}  // namespace

std::vector<GridPoint> pos_in_rect(double x1, double y1, double x2, double y2, int columns,
                                   int rows, bool column_major) {
    std::vector<GridPoint> out;
    if (columns <= 0 || rows <= 0) return out;
    const double cw = (x2 - x1) / columns, ch = (y2 - y1) / rows;
    out.resize(static_cast<std::size_t>(columns) * rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int index = column_major ? c * rows + r : r * columns + c;
            out[static_cast<std::size_t>(index)] = {x1 + c * cw + cw / 2, y1 + r * ch + ch / 2};
        }
    return out;
}

GridSlot place_btn_grid(double x0, double y0, double dx, double dy, int columns, int rows,
                        std::string_view entity_type) {
    const std::vector<Entity*> others = engine().world().all(entity_type);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const double px = x0 + c * dx, py = y0 + r * dy;
            const bool taken = std::any_of(others.begin(), others.end(), [&](const Entity* e) {
                return e->hit_point(px, py, false);
            });
            if (!taken) return {true, px, py};
        }
    return {};
}

void ins_in_bounds_custom(Entity& e, double width, double height, bool camera, double margin_x,
                          double margin_y) {
    const Area a = area(camera);
    const double mx = margin_x * a.zoom, my = margin_y * a.zoom;
    const double hw = std::abs(width) / 2, hh = std::abs(height) / 2;
    e.x = clamp_low_wins(e.x, a.left + hw + mx, a.right - hw - mx);
    e.y = clamp_low_wins(e.y, a.top + hh + my, a.bottom - hh - my);
}

void ins_in_bounds(Entity& e, bool camera, double margin_x, double margin_y) {
    ins_in_bounds_custom(e, e.sprite_width(), e.sprite_height(), camera, margin_x, margin_y);
}

void ins_out_of_square2_custom(Entity& e, double width, double height, const Square& rect,
                               double margin_x, double margin_y, bool camera) {
    const Area a = area(camera);
    const double reference = (a.top + a.bottom) / 2;
    const double gx = std::abs(width) / 2 + margin_x * a.zoom;
    const double gy = std::abs(height) / 2 + margin_y * a.zoom;
    const double left = rect[0] - gx, top = rect[1] - gy, right = rect[2] + gx,
                 bottom = rect[3] + gy;
    if (e.x < left || e.x > right || e.y < top || e.y > bottom) return;
    const double middle = (top + bottom) / 2;
    if (reference > middle)
        e.y = bottom;
    else if (reference < middle)
        e.y = top;
}

void ins_out_of_square2(Entity& e, const Square& rect, double margin_x, double margin_y,
                        bool camera) {
    ins_out_of_square2_custom(e, e.sprite_width(), e.sprite_height(), rect, margin_x, margin_y,
                              camera);
}

int ins_out_of_square(Entity& e, const std::vector<double>& rect, double margin_x, double margin_y,
                      std::optional<SpriteId> sprite, std::optional<double> xscale,
                      std::optional<double> yscale) {
    if (rect.size() != 4) {
        dlog("ins_out_of_square return -3: длина параметра _rect не равна 4");
        return -3;
    }
    const double left = rect[0] - margin_x, top = rect[1] - margin_y;
    const double right = rect[2] + margin_x, bottom = rect[3] + margin_y;
    const Sprite* s = engine().gfx().sprites().get(sprite.value_or(e.sprite()));
    if (!s) {
        dlog("ins_out_of_square return -4: Отсутствует спрайт");
        return -4;
    }
    const double w = std::abs(s->width * xscale.value_or(e.image_xscale));
    const double h = std::abs(s->height * yscale.value_or(e.image_yscale));
    const auto inside = [&](double px, double py) {
        return px >= left && px <= right && py >= top && py <= bottom;
    };
    const double x = e.x, y = e.y;
    const bool overlaps = inside(x - w / 2, y) || inside(x + w / 2, y) || inside(x, y - h / 2) ||
                          inside(x, y + h / 2) || inside(x - w / 2, y - h / 2) ||
                          inside(x + w / 2, y - h / 2) || inside(x - w / 2, y + h / 2) ||
                          inside(x + w / 2, y + h / 2);
    if (!overlaps) return 0;

    // The nearest of the eight outer cells of a 3 x 3 division, numbered row by row.
    const double cw = (right - left) / 3, ch = (bottom - top) / 3;
    int cell = -1;
    double best = 9999;
    for (int i = 0; i < 9; ++i) {
        if (i == 4) continue;
        const double d = dist(x, y, left + (i % 3) * cw + cw / 2,
                              top + static_cast<double>(i / 3) * ch + ch / 2);
        if (d < best) {
            best = d;
            cell = i;
        }
    }
    const auto up = [&] { e.y = top - h / 2; };
    const auto down = [&] { e.y = bottom + h / 2; };
    const auto to_left = [&] { e.x = left - w / 2; };
    const auto to_right = [&] { e.x = right + w / 2; };
    const double to_tl = dist(x, y, left, top), to_tr = dist(x, y, right, top);
    const double to_bl = dist(x, y, left, bottom), to_br = dist(x, y, right, bottom);
    switch (cell) {
        case 0:
            to_tr < to_bl ? up() : to_left();
            break;
        case 1:
            up();
            break;
        case 2:
            to_tl < to_br ? up() : to_right();
            break;
        case 3:
            to_left();
            break;
        case 5:
            to_right();
            break;
        case 6:
            to_tl < to_br ? to_left() : down();
            break;
        case 7:
            down();
            break;
        case 8:
            to_tr < to_bl ? to_right() : down();
            break;
        default:
            break;
    }
    return 1;
}

Square get_btnhome_square() {
    const btnHome* home = engine().world().first<btnHome>();
    if (!home) return {-998, -999, -999, -998};
    const BoundingBox b = home->bbox();
    return {b.left, b.top, b.right, b.bottom};
}

void draw_bbox(const Entity& e, int color) {
    if (!engine().device().is_desktop()) return;
    const BoundingBox b = e.bbox();
    engine().gfx().draw_rect(b.left, b.top, b.right, b.bottom, color, 1, true);
}

}  // namespace lt
