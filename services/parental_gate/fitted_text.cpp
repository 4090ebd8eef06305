#include "services/parental_gate/fitted_text.h"

#include "platform/text/text_draw.h"
#include "platform/text/text_layout.h"
#include "platform/text/text_render.h"

namespace lt {

void define_captcha_fonts() {
    TextDrawer& td = engine().service<TextDrawer>();
    const int bold_centred = text_style::bold | text_style::centred;
    if (!td.has_font(fnt_captcha_task)) td.define_font(fnt_captcha_task, 72, bold_centred);
    if (!td.has_font(fnt_captcha_answer)) td.define_font(fnt_captcha_answer, 60, bold_centred);
}

void draw_text_fitted(double x, double y, std::string_view text, const char* font, int color,
                      double box_w, double box_h) {
    TextDrawer& td = engine().service<TextDrawer>();
    td.set_font(font);
    td.set_align(HAlign::Center, VAlign::Middle);
    const double scale = text_fit_scale(td.text_width(text), td.text_height(text), box_w, box_h);
    td.draw_text(x, y, text, color, 1, scale, scale);
    td.set_align(HAlign::Left, VAlign::Top);
}

}  // namespace lt
