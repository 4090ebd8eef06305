#pragma once
// The name of a developer screenshot: "screenshot_" + year + "_" + month + "_" + day + "_" +
// hour + "-" + minute + "-" + second + ".png", month to second right-aligned in two characters
// and padded with a space ("screenshot_2026_ 3_14_ 9- 5- 0.png").

#include <string>

#include "platform/core/clock.h"

namespace lt {

std::string screenshot_name(const DateTime& t);

}  // namespace lt
