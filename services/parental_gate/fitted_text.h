#pragma once
// Texts of the parental gate: centred on a point and shrunk, when needed, to fit a box.

#include <string_view>

namespace lt {

inline constexpr const char* fnt_captcha_task = "fnt_captcha_task";
inline constexpr const char* fnt_captcha_answer = "fnt_captcha_answer";

// Defines the gate's two fonts (once per run).
void define_captcha_fonts();

void draw_text_fitted(double x, double y, std::string_view text, const char* font, int color,
                      double box_w, double box_h);

}  // namespace lt
