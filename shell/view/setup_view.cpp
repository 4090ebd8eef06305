#include "shell/view/setup_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/globals.h"

namespace lt {
namespace {

ViewFit fit_ratio(double w, double h) {
    double r = w / h;
    if (std::isnan(r)) r = stage_ratio;  // a 0 × 0 window
    r = std::clamp(r, min_view_ratio, max_view_ratio);
    ViewFit f;
    if (r > stage_ratio) {
        f.game_width = std::min(r * stage_height, max_game_width);
        f.game_height = stage_height;
        f.port_w = h * r;
        f.port_h = h;
        f.view_x = (stage_width - f.game_width) / 2;
        f.view_y = 0;
    } else {
        f.game_width = stage_width;
        f.game_height = std::min(stage_width / r, max_game_height);
        f.port_w = w;
        f.port_h = w / r;
        f.view_x = 0;
        f.view_y = (stage_height - f.game_height) / 2;
    }
    return f;
}

int port_pixels(double v) {
    return static_cast<int>(std::max(1.0, std::round(v)));
}

void apply(const ViewFit& f) {
    Gfx& gfx = engine().gfx();
    gfx.set_view(f.view_x, f.view_y, f.game_width, f.game_height);
    // The game picture follows the port size from the next frame on.
    gfx.set_port_size(port_pixels(f.port_w), port_pixels(f.port_h));
    gfx.set_gui_size(gfx.window_width(), gfx.window_height());
    Globals& gl = g();
    gl.game_width = f.game_width;
    gl.game_height = f.game_height;
    gl.view_x = f.view_x;
    gl.view_y = f.view_y;
    gl.view_x2 = f.view_x + f.game_width;
    gl.view_y2 = f.view_y + f.game_height;
    gl.display_w = f.port_w;
    gl.display_h = f.port_h;
}

}  // namespace

std::optional<ViewFit> fit_view(double window_w, double window_h) {
    if (window_w < window_h) std::swap(window_w, window_h);
    if (!(window_w >= 1) || !(window_h >= 1)) return std::nullopt;
    return fit_ratio(window_w, window_h);
}

ViewFit fit_view_start(double window_w, double window_h) {
    return fit_ratio(window_w, window_h);
}

void setup_view() {
    const Gfx& gfx = engine().gfx();
    if (const auto f = fit_view(gfx.window_width(), gfx.window_height())) apply(*f);
}

void setup_view_start() {
    const Gfx& gfx = engine().gfx();
    apply(fit_view_start(gfx.window_width(), gfx.window_height()));
}

void ViewRefit::on_frame() {
    if (engine_.window_resized()) setup_view();
}

}  // namespace lt
