#include "services/ads/banner_glow.h"

#include "platform/runtime/engine.h"

namespace lt {

BannerGlow banner_glow(double x, double y, double w, double h) {
    const double unit = w / 320;
    const double x1 = x - unit, y1 = y - unit, x2 = x + w + unit, y2 = y + h + unit;
    const double ring = 5 * unit, cut = 2.5 * unit;
    const ColorVertex tl{x1, y1, banner_glow_color, 1}, tr{x2, y1, banner_glow_color, 1},
        br{x2, y2, banner_glow_color, 1}, bl{x1, y2, banner_glow_color, 1};
    const auto out = [](double px, double py) {
        return ColorVertex{px, py, banner_glow_color, 0.2};
    };
    // Inner corner, outer point, in turn round the rectangle; each corner is a triangle between
    // the ends of the two sides' outer edges.
    return {
        {x1, y1, x2, y2},
        {tl, out(x1 - cut, y1 - ring), tr, out(x2 + cut, y1 - ring), tr, out(x2 + ring, y1 - cut),
         br, out(x2 + ring, y2 + cut), br, out(x2 + cut, y2 + ring), bl, out(x1 - cut, y2 + ring),
         bl, out(x1 - ring, y2 + cut), tl, out(x1 - ring, y1 - cut), tl, out(x1 - cut, y1 - ring)}};
}

void draw_banner_glow(double x, double y, double w, double h) {
    Gfx& gfx = engine().gfx();
    const BannerGlow glow = banner_glow(x, y, w, h);
    gfx.draw_rect(glow.solid[0], glow.solid[1], glow.solid[2], glow.solid[3], banner_glow_color, 1);
    gfx.draw_triangle_strip(glow.ring);
}

}  // namespace lt
