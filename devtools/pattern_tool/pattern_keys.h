#pragma once
// Desktop builds: the platformer's keys of the platform pattern tool. "1" makes a tool platform
// at the mouse; "2" prints every tool platform as a pattern row; "3" lays out the next attempt
// afresh and turns its platforms into tool platforms.

#include <string>

namespace lt {

class platformer_control;
class platformer_platform_debug;

void platform_pattern_key(platformer_control& controller, int key);

// The tool platform as a pattern row, [x beyond the camera's right edge, floor, scale, slot],
// such as [744, 2, 1.20, "letter"] or [427.50, 1, 1, none].
std::string pattern_row_text(const platformer_control& controller,
                             const platformer_platform_debug& platform);

}  // namespace lt
