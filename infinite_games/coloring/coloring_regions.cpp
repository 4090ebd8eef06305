/*
 * Turns slot names and hit-pass pixels into region numbers and decides which region a tap meant.
 * The pixel counts from count_regions() feed pick_region(), and the number of coloured regions
 * becomes the progress shown. The functions keep no state.
 */
#include "infinite_games/coloring/coloring_regions.h"

#include <algorithm>
#include <cctype>

#include "platform/gfx/color.h"

namespace lt {

std::optional<int> region_of_slot(std::string_view slot) {
    constexpr std::string_view prefix = "slot";
    if (!slot.starts_with(prefix)) return std::nullopt;
    std::string_view rest = slot.substr(prefix.size());
    // "slot12_a" gives 12 and "slot_7" gives 7; "slot" has no digits and "slot128" is too high, so
    // both give none.
    if (rest.starts_with('_')) rest.remove_prefix(1);
    rest = rest.substr(0, rest.find('_'));
    int n = 0, digits = 0;
    for (char c : rest) {
        if (!std::isdigit(static_cast<unsigned char>(c))) continue;
        // More than three digits cannot be a region, and stopping here also keeps n from
        // overflowing on a long name.
        if (++digits > 3) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (digits == 0 || n >= region_count) return std::nullopt;
    return n;
}

std::optional<int> hit_region(const std::uint8_t* px) {
    if (px[1] != 255 || px[2] != 0 || px[3] != 255 || px[0] >= region_count) return std::nullopt;
    return px[0];
}

void count_regions(const std::vector<std::uint8_t>& rgba, int stride, int x, int y, int w, int h,
                   RegionCounts& counts) {
    counts.fill(0);
    if (stride <= 0) return;
    const int rows = static_cast<int>(rgba.size() / 4 / static_cast<std::size_t>(stride));
    // The rectangle is clipped to the image, so a patch that hangs over the edge near the border
    // counts the part inside it.
    for (int py = std::max(y, 0); py < std::min(y + h, rows); ++py)
        for (int px = std::max(x, 0); px < std::min(x + w, stride); ++px) {
            const std::size_t i = (static_cast<std::size_t>(py) * stride + px) * 4;
            if (const auto r = hit_region(&rgba[i])) ++counts[static_cast<std::size_t>(*r)];
        }
}

std::optional<int> pick_region(const RegionCounts& inner, const RegionCounts& outer,
                               const std::array<bool, region_count>& present) {
    std::optional<int> best;
    double best_ratio = 0;
    for (int n = 0; n < region_count; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (!present[i] || outer[i] == 0) continue;  // no pixel in the patch: no share
        // A share, not a plain count, lets small regions win: one with 40 of its 50 pixels inside
        // scores 0.8 and beats a large one with 360 of 2000, which scores 0.18.
        const double ratio = static_cast<double>(inner[i]) / outer[i];
        // The strict comparison against a start of 0 passes over regions without an inner pixel
        // and keeps the lower number on a tie.
        if (ratio > best_ratio) {
            best_ratio = ratio;
            best = n;
        }
    }
    return best;
}

double shown_progress(int coloured, int total) {
    if (total <= 0 || coloured <= 0) return 0;
    if (coloured >= total) return 1;
    // 1 of 10 shows 0.13 and 9 of 10 shows 0.85, so the bar moves visibly at the first region and
    // stays short of full until the last.
    return 0.9 * coloured / total + 0.04;
}

bool progress_ready(double shown) {
    return shown >= ready_progress - 1e-9;  // nine tenths reaches it whatever the rounding
}

std::array<float, 3> norm_rgb_col(int color) {
    return {color_red(color) / 255.0f, color_green(color) / 255.0f, color_blue(color) / 255.0f};
}

}  // namespace lt
