/*
 * Holds the fixed platform layouts that the controller draws from by index.
 */
#include "letter_games/platformer/platformer_patterns.h"

#include <array>

namespace lt {

namespace {

constexpr PlatformSlot none = PlatformSlot::None, letter = PlatformSlot::Letter,
                       item = PlatformSlot::Item;

// A row gives offset, floor, scale and slot. Each pattern has exactly one letter and one item, and
// the item's platform, on floor 0 with the smallest offset, is reached first; rows need not be in
// offset order.
const std::array<PlatformPattern, 8> patterns = {{
    {{744, 2, 1.2, letter}, {427.5, 1, 1, none}, {153, 0, 1.2, item}},
    {{127.5, 0, 1, item}, {446, 1, 1.2, letter}},
    {{725, 0, 1.2, none}, {408.5, 1, 1, none}, {958.5, 1, 1, letter}, {153, 0, 1.2, item}},
    {{760, 2, 1.2, letter}, {437.5, 1, 1, none}, {153, 0, 1.2, item}},
    {{849, 1, 1.2, letter}, {526.5, 0, 1, none}, {153, 0, 1.2, item}},
    {{1268.5, 0, 1, none},
     {993.5, 1, 1, none},
     {693, 2, 1.2, letter},
     {391.5, 1, 1, none},
     {127.5, 0, 1, item}},
    {{731, 0, 1.2, none}, {414.5, 1, 1, letter}, {153, 0, 1.2, item}},
    {{466, 1, 1.2, none}, {876, 1, 1.2, letter}, {153, 0, 1.2, item}},
}};

}  // namespace

std::span<const PlatformPattern> platform_patterns() {
    return patterns;
}

}  // namespace lt
