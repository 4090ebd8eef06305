#include "services/ads/banner.h"

#include <algorithm>

#include "platform/device/admob_service.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"

namespace lt {
namespace {

// The SDK of the adapter init_ads made.
const AdService& active_sdk() {
    Engine& e = engine();
    if (g().current_mediation == 1) return e.service<AdMobService>();
    return e.service<AdService>();
}

}  // namespace

std::optional<BannerCorner> banner_corner(const std::string& room) {
    struct Entry {
        const char* room;
        BannerCorner corner;
    };
    static const Entry table[] = {
        {"rm_game_tracing", {0, 2}},
        {"rm_game_popit", {0, 2}},
        {"rm_game_platformer", {0, 2}},
        {"rm_game_find_woods", {2, 0}},
        {"rm_game_bridge", {2, 0}},
        {"rm_game_assemble", {2, 0}},
        {"rm_game_coloring_gallery", {2, 0}},
        {"rm_game_coloring", {1, 0}},
        {"rm_game_race", {2, 2}},
    };
    for (const Entry& e : table)
        if (room == e.room) return e.corner;
    return std::nullopt;
}

BannerCorner get_banner_position(const std::string& room) {
    return banner_corner(room.empty() ? engine().world().room() : room).value_or(BannerCorner{});
}

BannerSize get_banner_size() {
    Engine& e = engine();
    if (e.device().is_desktop()) return {400, 60};
    const AdService& sdk = active_sdk();
    const double w = std::max(1, e.gfx().window_width());
    const double h = std::max(1, e.gfx().window_height());
    return {sdk.banner_width() / w * g().game_width, sdk.banner_height() / h * g().game_height};
}

Square get_banner_square(bool camera) {
    const Globals& gl = g();
    double left = gl.view_x, top = gl.view_y, right = gl.view_x2, bottom = gl.view_y2, scale = 1;
    if (camera) {
        const Rect v = engine().gfx().view();
        left = v.x;
        top = v.y;
        right = v.x + v.w;
        bottom = v.y + v.h;
        scale = gl.game_width > 0 ? v.w / gl.game_width : 1;
    }
    const BannerSize size = get_banner_size();
    const double w = size.width * scale, h = size.height * scale;
    const BannerCorner corner = get_banner_position();
    double x1 = left;
    if (corner.horizontal == 2)
        x1 = right - w;
    else if (corner.horizontal == 1)
        x1 = left + (right - left) / 2 - w / 2;
    const double y1 = corner.vertical == 2 ? bottom - h : top;
    return {x1, y1, x1 + w, y1 + h};
}

bool banner_is_visible() {
    Engine& e = engine();
    if (g().ad != 1) return false;
    const auto& rooms = g().ads_list;
    if (std::find(rooms.begin(), rooms.end(), e.world().room()) == rooms.end()) return false;
    if (e.device().is_desktop()) return true;
    return active_sdk().banner_visible();
}

}  // namespace lt
