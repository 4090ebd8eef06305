#pragma once
// The toys that float up in the bath's bubbles between the letters. Plain data, shared with the
// asset generator, which draws one item skin per toy.

#include <array>
#include <string_view>

namespace lt {

inline constexpr std::array<std::string_view, 8> bath_toys = {
    "ball", "bucket", "cube", "dolphin", "duck", "pyramide", "ship", "submarine"};

}  // namespace lt
