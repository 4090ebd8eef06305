// Icons under "UI/icons/": white glyphs (tinted by the buttons they sit on), the coloured status
// badges of the language buttons, and one name plate per voice language.

#include <cmath>

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/voice_languages.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr int icon = 72;

void round_stroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void home(cairo_t* cr) {
    cairo_save(cr);
    round_stroke(cr, 7);
    cairo_move_to(cr, 36, 10);
    cairo_line_to(cr, 63, 34);
    cairo_line_to(cr, 56, 34);
    cairo_line_to(cr, 56, 60);
    cairo_line_to(cr, 16, 60);
    cairo_line_to(cr, 16, 34);
    cairo_line_to(cr, 9, 34);
    cairo_close_path(cr);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // The door is cut out of the wall.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    rounded_rect(cr, 30, 42, 12, 20, 4);
    cairo_fill(cr);
    cairo_restore(cr);
}

void arrow(cairo_t* cr) {  // points left
    cairo_save(cr);
    round_stroke(cr, 12);
    cairo_move_to(cr, 58, 36);
    cairo_line_to(cr, 18, 36);
    cairo_stroke(cr);
    round_stroke(cr, 12);
    cairo_move_to(cr, 36, 16);
    cairo_line_to(cr, 15, 36);
    cairo_line_to(cr, 36, 56);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void chevron(cairo_t* cr) {  // points left
    cairo_save(cr);
    round_stroke(cr, 14);
    cairo_move_to(cr, 44, 14);
    cairo_line_to(cr, 24, 36);
    cairo_line_to(cr, 44, 58);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void play(cairo_t* cr) {
    cairo_save(cr);
    round_stroke(cr, 8);
    cairo_move_to(cr, 24, 14);
    cairo_line_to(cr, 58, 36);
    cairo_line_to(cr, 24, 58);
    cairo_close_path(cr);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void stop(cairo_t* cr) {
    cairo_save(cr);
    rounded_rect(cr, 16, 16, 40, 40, 7);
    cairo_fill(cr);
    cairo_restore(cr);
}

void cross(cairo_t* cr) {
    cairo_save(cr);
    round_stroke(cr, 13);
    cairo_move_to(cr, 18, 18);
    cairo_line_to(cr, 54, 54);
    cairo_move_to(cr, 54, 18);
    cairo_line_to(cr, 18, 54);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void gear_path(cairo_t* cr, double cx, double cy, double outer, double inner, int teeth) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4) - M_PI / 2;
        const double r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void settings(cairo_t* cr) {
    cairo_save(cr);
    round_stroke(cr, 5);
    gear_path(cr, 36, 36, 29, 21, 8);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 36, 36, 9, 2 * M_PI, 0);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void speaker(cairo_t* cr) {
    cairo_save(cr);
    round_stroke(cr, 5);
    cairo_move_to(cr, 10, 28);
    cairo_line_to(cr, 21, 28);
    cairo_line_to(cr, 35, 15);
    cairo_line_to(cr, 35, 57);
    cairo_line_to(cr, 21, 44);
    cairo_line_to(cr, 10, 44);
    cairo_close_path(cr);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    round_stroke(cr, 6);
    cairo_arc(cr, 38, 36, 12, -M_PI / 3.2, M_PI / 3.2);
    cairo_stroke(cr);
    cairo_arc(cr, 38, 36, 23, -M_PI / 3.2, M_PI / 3.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void music(cairo_t* cr) {
    cairo_save(cr);
    round_stroke(cr, 6);
    cairo_move_to(cr, 28, 50);
    cairo_line_to(cr, 28, 14);
    cairo_line_to(cr, 58, 8);
    cairo_line_to(cr, 58, 44);
    cairo_stroke(cr);
    round_stroke(cr, 9);
    cairo_move_to(cr, 28, 15);
    cairo_line_to(cr, 58, 9);
    cairo_stroke(cr);
    for (auto [x, y] : {std::pair{20.0, 52.0}, std::pair{50.0, 46.0}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 11, 8.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void other_games(cairo_t* cr) {
    for (int i = 0; i < 4; ++i) {
        const double x = 11 + (i % 2) * 27, y = 11 + (i / 2) * 27;
        if (i == 3) {
            star_path(cr, x + 11, y + 11, 14, 6.5, 5);
        } else {
            rounded_rect(cr, x, y, 23, 23, 7);
        }
        cairo_fill(cr);
    }
}

void badge(Canvas& c, Rgb base, const std::function<void(cairo_t*)>& glyph) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0 - 3;
    soft_shadow(
        c,
        [&](cairo_t* s) {
            cairo_arc(s, r + 3, r + 5, r, 0, 2 * M_PI);
            cairo_fill(s);
        },
        0, 1, 3, 0.35);
    cairo_arc(cr, r + 3, r + 3, r, 0, 2 * M_PI);
    vertical_gradient(cr, 0, c.height(), lighten(base, 0.25), base);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, white);
    cairo_stroke(cr);
    cairo_save(cr);
    set_color(cr, white);
    glyph(cr);
    cairo_restore(cr);
}

void no_wifi(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0, by = c.height() * 0.78;
    // A white halo so it reads over any button, then grey arcs and a red slash.
    cairo_save(cr);
    cairo_set_line_width(cr, 16);
    set_color(cr, white);
    round_stroke(cr, 15);
    for (double r : {12.0, 26.0, 40.0}) {
        cairo_arc(cr, cx, by, r, -M_PI * 0.78, -M_PI * 0.22);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, by, 9, 0, 2 * M_PI);
    cairo_fill(cr);
    round_stroke(cr, 16);
    cairo_move_to(cr, cx - 30, by - 44);
    cairo_line_to(cr, cx + 30, by + 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_save(cr);
    set_color(cr, rgb(0x6b7790));
    round_stroke(cr, 7);
    for (double r : {12.0, 26.0, 40.0}) {
        cairo_arc(cr, cx, by, r, -M_PI * 0.78, -M_PI * 0.22);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, by, 5, 0, 2 * M_PI);
    cairo_fill(cr);
    set_color(cr, red);
    round_stroke(cr, 8);
    cairo_move_to(cr, cx - 30, by - 44);
    cairo_line_to(cr, cx + 30, by + 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A language's name in its own script over a small tag with its code. The language buttons draw
// their check mark or download badge 80 units right of their centre, so the plate keeps its
// right quarter clear and draws in the left part.
constexpr int plate_w = 200, plate_h = 84, plate_content_w = 148;

void language_plate(Canvas& c, const VoiceLanguage& lang) {
    cairo_t* cr = c.cr();
    const double cx = plate_content_w / 2.0;
    StickerStyle name;
    name.top = white;
    name.bottom = rgb(0xeef6ff);
    name.outline = ink;
    name.outline_width = 3.5;
    name.shadow = 0.2;
    name.gloss = 0;
    const double size =
        std::min(fit_text_size(lang.name, plate_content_w - 8, 36, "Roboto Bold"), 40.0);
    sticker_text(cr, lang.name, size, cx, 30, name, "Roboto Bold");
    std::string upper = lang.code;
    for (auto& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
    rounded_rect(cr, cx - 24, 56, 48, 24, 12);
    set_color(cr, white);
    cairo_fill(cr);
    rounded_rect(cr, cx - 21, 59, 42, 18, 9);
    set_color(cr, rgb(lang.color));
    cairo_fill(cr);
    StickerStyle code;
    code.top = white;
    code.bottom = white;
    code.outline = darken(rgb(lang.color), 0.45);
    code.outline_width = 1.5;
    code.shadow = 0;
    code.gloss = 0;
    sticker_text(cr, upper, 15, cx, 68, code);
}

}  // namespace

void add_icons(AssetPlan& plan) {
    auto glyph = [&](const std::string& name, std::function<void(cairo_t*)> paint) {
        add_picture(plan, "UI/icons/" + name + ".png", icon, icon,
                    [paint](Canvas& c) { white_icon(c, paint); });
    };
    glyph("home", home);
    glyph("arrow", arrow);
    glyph("arrow_2", chevron);
    glyph("play", play);
    glyph("stop", stop);
    glyph("cross_big", cross);
    glyph("settings", settings);
    glyph("sound", speaker);
    glyph("music", music);
    glyph("other_games", other_games);

    add_picture(plan, "UI/icons/spr_no_wifi.png", 96, 80, no_wifi);
    add_picture(plan, "UI/icons/spr_check.png", 56, 56, [](Canvas& c) {
        badge(c, green, [](cairo_t* cr) {
            round_stroke(cr, 7);
            cairo_move_to(cr, 16, 29);
            cairo_line_to(cr, 25, 38);
            cairo_line_to(cr, 41, 19);
            cairo_stroke(cr);
        });
    });
    add_picture(plan, "UI/icons/spr_download.png", 56, 56, [](Canvas& c) {
        badge(c, blue, [](cairo_t* cr) {
            round_stroke(cr, 7);
            cairo_move_to(cr, 28, 14);
            cairo_line_to(cr, 28, 36);
            cairo_move_to(cr, 18, 28);
            cairo_line_to(cr, 28, 38);
            cairo_line_to(cr, 38, 28);
            cairo_stroke(cr);
            round_stroke(cr, 5);
            cairo_move_to(cr, 17, 43);
            cairo_line_to(cr, 39, 43);
            cairo_stroke(cr);
        });
    });
    for (const auto& lang : voice_languages())
        add_picture(plan, "UI/icons/language/" + lang.code + ".png", plate_w, plate_h,
                    [lang](Canvas& c) { language_plate(c, lang); });
}

}  // namespace lt::assets
