#include "devtools/console/screenshot_name.h"

namespace lt {
namespace {

std::string two(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? " " + s : s;
}

}  // namespace

std::string screenshot_name(const DateTime& t) {
    return "screenshot_" + std::to_string(t.year) + "_" + two(t.month) + "_" + two(t.day) + "_" +
           two(t.hour) + "-" + two(t.minute) + "-" + two(t.second) + ".png";
}

}  // namespace lt
