#pragma once
// How a colouring picture's regions are found and picked. A skeleton slot named "slot<N>",
// "slot_<N>" or "slot<N>_<piece>" belongs to region N (0 to 127). Drawn through `shd_hit`, every
// pixel of region N comes out exactly red N, green 255, blue 0, opaque; anything else belongs to
// no region. A tap colours the region whose pixels fill the inner 20 x 20 patch around it most
// relative to the 50 x 50 patch.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace lt {

inline constexpr int region_count = 128;
// The engine colour of a region slot in the hit pass: RGB(N, 255, 0).
inline constexpr int hit_color(int region) {
    return 65280 + region;
}

using RegionCounts = std::array<int, region_count>;

// The region of a slot name; none for a slot that is not a region's or whose number is missing
// or above 127.
std::optional<int> region_of_slot(std::string_view slot);

// The region of one hit-pass pixel (RGBA); none for every other pixel.
std::optional<int> hit_region(const std::uint8_t* rgba);

// Counts the pixels of each region in the rectangle (x, y, w, h) of RGBA rows `stride` pixels
// wide; the counts are reset first.
void count_regions(const std::vector<std::uint8_t>& rgba, int stride, int x, int y, int w, int h,
                   RegionCounts& counts);

// The region with the highest share of its 50 x 50 pixels inside the 20 x 20 patch, among those
// present; the lowest number wins a tie, and a region needs a pixel in the inner patch.
std::optional<int> pick_region(const RegionCounts& inner, const RegionCounts& outer,
                               const std::array<bool, region_count>& present);

// The progress the bar shows for `coloured` of `total` regions: 0 and 1 at the ends, else
// 0.9 x share + 0.04; 0 for a picture without regions.
double shown_progress(int coloured, int total);
// The shown progress from which the picture may play.
inline constexpr double ready_progress = 0.85;
bool progress_ready(double shown);
inline bool picture_ready(int coloured, int total) {
    return progress_ready(shown_progress(coloured, total));
}

// [red, green, blue] of an engine colour, each 0..1.
std::array<float, 3> norm_rgb_col(int color);

}  // namespace lt
