#pragma once
// Where the ad banner lies, in room units, so that games keep play items out of it: the corner of
// each banner room, the banner's size, its rectangle on the visible area (or on what the
// scrolling camera shows now) and whether it is on screen.

#include <optional>
#include <string>

#include "shell/touch/layout.h"

namespace lt {

// Corner codes: horizontal 0 left, 1 centre, 2 right; vertical 0 top, 2 bottom.
struct BannerCorner {
    int horizontal = 2, vertical = 0;
    bool operator==(const BannerCorner&) const = default;
};

// The corner of a room that shows the banner; none for any other room.
std::optional<BannerCorner> banner_corner(const std::string& room);
// The corner of a room (the current one unless given); right, top for rooms without a banner.
BannerCorner get_banner_position(const std::string& room = "");

struct BannerSize {
    double width = 0, height = 0;
};
// The banner's size in room units: 400 x 60 on the desktop build, else the SDK's banner in
// pixels as a share of the screen, times the visible area.
BannerSize get_banner_size();

// The banner's rectangle on the visible area, or with `camera` on the rectangle the view shows
// now (scaled by its zoom).
Square get_banner_square(bool camera = false);

// False while the ads switch is off or the room has no banner; true on the desktop build;
// otherwise the SDK's banner visibility.
bool banner_is_visible();

}  // namespace lt
