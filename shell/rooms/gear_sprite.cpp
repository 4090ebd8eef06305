#include "shell/rooms/gear_sprite.h"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

constexpr double pi = 3.14159265358979323846;

struct Shade {
    double r, g, b;
};

// The gear at a point (in units of the picture's half size, centre at 0): its colour, or
// nothing (alpha 0) outside it.
bool gear_at(double x, double y, Shade& out) {
    const double d = std::hypot(x, y);
    const double teeth = 8;
    double phase = std::atan2(y, x) / (2 * pi) * teeth;
    phase -= std::floor(phase);
    // Teeth with sloped flanks: full height in the middle of each tooth.
    const double flank = std::clamp((0.5 - std::fabs(phase - 0.5)) * 8 - 0.6, 0.0, 1.0);
    const double outer = 0.72 + 0.22 * flank;
    if (d > outer || d < 0.24) return false;
    const Shade body{250, 170, 60}, rim{214, 120, 30}, hub{255, 214, 120};
    if (d > outer - 0.07)
        out = rim;
    else if (d < 0.36)
        out = hub;
    else
        out = body;
    return true;
}

}  // namespace

std::vector<std::uint8_t> draw_gear_pixels(int size) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
    constexpr int samples = 4;
    const double half = size / 2.0;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0;
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const double x = (px + (sx + 0.5) / samples - half) / half;
                    const double y = (py + (sy + 0.5) / samples - half) / half;
                    Shade s{};
                    if (!gear_at(x, y, s)) continue;
                    r += s.r;
                    g += s.g;
                    b += s.b;
                    ++hits;
                }
            if (!hits) continue;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(py) * size + px) * 4];
            p[0] = static_cast<std::uint8_t>(r / hits);
            p[1] = static_cast<std::uint8_t>(g / hits);
            p[2] = static_cast<std::uint8_t>(b / hits);
            p[3] = static_cast<std::uint8_t>(255 * hits / (samples * samples));
        }
    return rgba;
}

}  // namespace lt
