#pragma once
// What the age gate's entities share: their pictures under "UI/age_gate/", the age font in which
// the years are drawn, and its colours.

#include <string_view>

#include "platform/gfx/sprite.h"

namespace lt {

inline constexpr const char* fnt_age = "fnt_age";
inline constexpr int age_black = 0;
inline constexpr int age_grey = 8421504;          // RGB 128, 128, 128: rows off the centre
inline constexpr int age_button_blue = 15971142;  // RGB 70, 179, 243: OK and Cancel
inline constexpr int age_link_blue = 16762734;    // RGB 110, 199, 255: the privacy link

// "UI/age_gate/<name>.png" through the run-time loader (freed at the next room change).
SpriteId age_gate_picture(std::string_view name);

// Draws a year (or "----") in the age font, centred on (x, y).
void draw_age_text(double x, double y, std::string_view text, int color);

// The year `age` years before the device clock's year.
int year_of_age(int age);

}  // namespace lt
