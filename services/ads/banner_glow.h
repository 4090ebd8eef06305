#pragma once
// The glow frame drawn around the ad banner, in display pixels: a solid rectangle a little larger
// than the banner (the banner covers all of it but its rim) and around it a ring that fades
// outward, its outer corners cut. Its sizes follow the banner's width w: the rim is w / 320, the
// ring 5 w / 320 wide, and each side's outer edge ends 2.5 w / 320 beyond the rectangle's corner.

#include <array>
#include <vector>

#include "platform/gfx/gfx.h"

namespace lt {

// RGB 233, 255, 166.
inline constexpr int banner_glow_color = 10944489;

struct BannerGlow {
    std::array<double, 4> solid;    // x1, y1, x2, y2
    std::vector<ColorVertex> ring;  // one triangle strip: opaque inside, alpha 0.2 outside
};

// The frame around a banner whose top-left corner is (x, y) and whose size is w x h.
BannerGlow banner_glow(double x, double y, double w, double h);
// Draws that frame (GUI layer, display pixels).
void draw_banner_glow(double x, double y, double w, double h);

}  // namespace lt
