#pragma once
// Colours are one 24-bit number with blue in the high byte and red in the low byte.

#include <cstdint>

namespace lt {

inline constexpr int c_white = 16777215;
inline constexpr int c_black = 0;
inline constexpr int c_red = 255;
inline constexpr int c_green = 32768;
inline constexpr int c_blue = 16711680;
inline constexpr int c_yellow = 65535;

inline constexpr int make_color_rgb(int r, int g, int b) {
    return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16);
}
inline constexpr int color_red(int c) {
    return c & 255;
}
inline constexpr int color_green(int c) {
    return (c >> 8) & 255;
}
inline constexpr int color_blue(int c) {
    return (c >> 16) & 255;
}

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

inline Rgba to_rgba(int color, double alpha) {
    return {color_red(color) / 255.0f, color_green(color) / 255.0f, color_blue(color) / 255.0f,
            static_cast<float>(alpha)};
}

}  // namespace lt
