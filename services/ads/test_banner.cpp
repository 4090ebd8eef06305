#include "services/ads/test_banner.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "services/ads/banner.h"
#include "shell/globals.h"

namespace lt {

void test_banner::on_create() {
    if (!engine().device().is_desktop()) {
        destroy();
        return;
    }
    persistent = true;
    const std::vector<std::uint8_t> black{0, 0, 0, 255};
    pixel_ = engine().gfx().sprites().add_pixels("test_banner", 1, 1, black);
    set_sprite(pixel_);
    const BannerSize size = get_banner_size();
    image_xscale = size.width;
    image_yscale = size.height;
    image_alpha = 0;
    start_xscale_for_camera = image_xscale;
    start_yscale_for_camera = image_yscale;
}

void test_banner::on_room_start() {
    const Globals& gl = g();
    const std::string& room = world().room();
    if (std::find(gl.ads_list.begin(), gl.ads_list.end(), room) == gl.ads_list.end()) {
        image_alpha = 0;
        return;
    }
    const BannerSize size = get_banner_size();
    const BannerCorner corner = get_banner_position(room);
    x = corner.horizontal == 2   ? gl.view_x2 - size.width
        : corner.horizontal == 0 ? gl.view_x
                                 : gl.view_x + gl.game_width / 2 - size.width / 2;
    y = corner.vertical == 2 ? gl.view_y2 - size.height : gl.view_y;
    xstart = x;
    ystart = y;
    image_alpha = 0.5;
}

void test_banner::on_draw() {
    if (g().ad != 1) return;
    draw_self();
    if (image_alpha <= 0) return;
    const Square s = get_banner_square(true);
    engine().gfx().draw_rect(s[0], s[1], s[2], s[3], 255, 1, true);
}

void test_banner::on_destroy() {
    engine().gfx().sprites().remove(pixel_);
}

}  // namespace lt
