#pragma once
// The platformer's hand-made platform patterns, plain data. Each row is one platform: its centre
// `x_offset` units beyond the camera's right edge, standing on floor `floor` (0..2, 130 units
// apart above the ground), scaled by `scale`, and holding the round's letter, a word picture or
// nothing. Every pattern has one letter platform (floor 1 or 2) and one item platform (floor 0),
// laid out as climbs of one floor per jump.

#include <span>
#include <vector>

namespace lt {

enum class PlatformSlot { None, Letter, Item };

struct PlatformRow {
    double x_offset = 0;
    int floor = 0;
    double scale = 1;
    PlatformSlot slot = PlatformSlot::None;
};

using PlatformPattern = std::vector<PlatformRow>;

// The eight patterns.
std::span<const PlatformPattern> platform_patterns();

}  // namespace lt
