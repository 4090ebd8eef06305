#include "platform/device/ad_banner.h"

#include <algorithm>
#include <filesystem>

#include "platform/device/ad_service.h"
#include "platform/runtime/engine.h"

namespace lt {

void ad_banner::on_create() {
    persistent = true;
    const std::filesystem::path file = engine().asset("UI/ads/banner.png");
    std::error_code ec;
    if (!file.empty() && std::filesystem::is_regular_file(file, ec))
        picture_ = engine().gfx().sprites().load_png(file.string());
}

Rect ad_banner::place() const {
    if (!sdk) return {};
    Engine& e = engine();
    const double w = sdk->banner_width(), h = sdk->banner_height();
    const double screen_w = e.gfx().window_width(), screen_h = e.gfx().window_height();
    // Codes: horizontal 1 right, 2 centre, 3 left; vertical 4 top, 5 bottom.
    const int across = sdk->banner_horizontal();
    const double x = across == 1 ? screen_w - w : across == 2 ? (screen_w - w) / 2 : 0;
    const double y = sdk->banner_vertical() == 5 ? screen_h - h : 0;
    return {x, y, w, h};
}

void ad_banner::on_draw_gui() {
    Engine& e = engine();
    if (!sdk || !sdk->banner_on_display()) return;
    Gfx& gfx = e.gfx();
    // GUI units over window pixels (the same unless a test has set the GUI apart).
    const double sx = gfx.gui_width() / std::max(1, gfx.window_width());
    const double sy = gfx.gui_height() / std::max(1, gfx.window_height());
    const Rect r = place();
    if (gfx.sprites().exists(picture_))
        gfx.draw_sprite_stretched(picture_, 0, r.x * sx, r.y * sy, r.w * sx, r.h * sy);
    else
        gfx.draw_rect(r.x * sx, r.y * sy, (r.x + r.w) * sx, (r.y + r.h) * sy, c_white, 1);
}

void ad_banner::on_destroy() {
    engine().gfx().sprites().remove(picture_);
}

}  // namespace lt
