#include "platform/device/ad_screen.h"

#include <algorithm>
#include <filesystem>

#include "platform/device/ad_service.h"
#include "platform/runtime/engine.h"

namespace lt {
namespace {

SpriteId load_owned(std::string_view path) {
    const std::filesystem::path file = engine().asset(path);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return no_sprite;
    return engine().gfx().sprites().load_png(file.string());
}

}  // namespace

void ad_screen::on_create() {
    persistent = true;
    picture_ = load_owned("UI/ads/interstitial.png");
    close_ = load_owned("UI/ads/close.png");
    const Input& input = engine().input();
    for (int i = 0; i < Input::device_count; ++i)
        held_before_[static_cast<std::size_t>(i)] = input.device(i).held;
}

Rect ad_screen::close_button() const {
    const Gfx& gfx = engine().gfx();
    const double size = gfx.gui_height() * 0.14;
    const double margin = gfx.gui_height() * 0.03;
    return {gfx.gui_width() - margin - size, margin, size, size};
}

void ad_screen::on_begin_step() {
    if (!sdk) return;
    Engine& e = engine();
    const Input& input = e.input();
    const Rect b = close_button();
    for (int i = 0; i < Input::device_count; ++i) {
        const TouchDevice& d = input.device(i);
        bool& before = held_before_[static_cast<std::size_t>(i)];
        const bool began = d.held && !before;
        before = d.held;
        if (!began) continue;
        const auto [gx, gy] = e.window_to_gui(d.x, d.y);
        AdService& ads = *sdk;
        if (gx >= b.x && gx < b.x + b.w && gy >= b.y && gy < b.y + b.h) {
            ads.close_interstitial();
            return;
        }
        ads.click_interstitial();
    }
}

void ad_screen::on_draw_gui() {
    Gfx& gfx = engine().gfx();
    const double gw = gfx.gui_width(), gh = gfx.gui_height();
    gfx.draw_rect(0, 0, gw, gh, make_color_rgb(255, 244, 214), 1);
    if (const Sprite* p = gfx.sprites().get(picture_); p && p->width > 0 && p->height > 0) {
        // The picture covers the whole screen, cut at the sides that do not fit.
        const double s = std::max(gw / p->width, gh / p->height);
        const double w = p->width * s, h = p->height * s;
        gfx.draw_sprite_stretched(picture_, 0, (gw - w) / 2, (gh - h) / 2, w, h);
    }
    const Rect b = close_button();
    if (gfx.sprites().exists(close_)) {
        gfx.draw_sprite_stretched(close_, 0, b.x, b.y, b.w, b.h);
    } else {
        gfx.draw_circle(b.x + b.w / 2, b.y + b.h / 2, b.w / 2, make_color_rgb(40, 40, 60), 0.8);
        const double m = b.w * 0.3;
        gfx.draw_line(b.x + m, b.y + m, b.x + b.w - m, b.y + b.h - m, b.w * 0.1, c_white, 1);
        gfx.draw_line(b.x + b.w - m, b.y + m, b.x + m, b.y + b.h - m, b.w * 0.1, c_white, 1);
    }
}

void ad_screen::on_destroy() {
    SpriteStore& store = engine().gfx().sprites();
    store.remove(picture_);
    store.remove(close_);
}

}  // namespace lt
