#pragma once

#include <cstdint>
#include <vector>

namespace lt {

// A gear drawn in code (RGBA, straight alpha, `size` × `size` pixels): the placeholder picture
// when the art has no "UI/spr_gear.png".
std::vector<std::uint8_t> draw_gear_pixels(int size);

}  // namespace lt
