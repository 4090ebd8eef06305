// The cross-promotion's art: the pictures of the maker's other apps that the promo stand-ins hand
// out ("promo/": three app icons and two full-screen promos), the menu's strip (its gamepad tab
// and panel under "UI/spromo/") and the animated icon frame "UI/menu/crosspromo.json", which
// hangs from the top edge of the screen, pops in ("show"), bobs ("idle") and shrinks away
// ("hide") round the slot "icon".

#include <cmath>
#include <memory>

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

namespace {

using namespace palette;

struct PromoApp {
    const char* letters;  // the big glyph of its icon
    const char* title;
    Rgb base;
};
constexpr PromoApp apps[] = {
    {"123", "Number Trail", orange}, {"ABC", "Word Garden", green}, {"*", "Color Splash", purple}};

void app_icon(Canvas& c, const PromoApp& app) {
    cairo_t* cr = c.cr();
    const double s = c.width();
    rounded_rect(cr, s * 0.04, s * 0.04, s * 0.92, s * 0.92, s * 0.2);
    vertical_gradient(cr, 0, s, lighten(app.base, 0.35), app.base);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.04);
    set_color(cr, white);
    cairo_stroke(cr);
    StickerStyle style;
    style.top = white;
    style.bottom = lighten(app.base, 0.7);
    style.outline = darken(app.base, 0.45);
    style.outline_width = s * 0.035;
    if (std::string(app.letters) == "*") {
        star_path(cr, s / 2, s / 2, s * 0.33, s * 0.15, 5);
        vertical_gradient(cr, s * 0.2, s * 0.8, yellow, orange);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, s * 0.035);
        set_color(cr, darken(app.base, 0.45));
        cairo_stroke(cr);
        return;
    }
    sticker_text(cr, app.letters, fit_text_size(app.letters, s * 0.7, s * 0.5), s / 2, s / 2,
                 style);
}

void full_promo(Canvas& c, const PromoApp& app) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    vertical_gradient(cr, 0, h, lighten(app.base, 0.55), lighten(app.base, 0.15));
    cairo_paint(cr);
    // Soft bubbles behind.
    for (int i = 0; i < 9; ++i) {
        cairo_arc(cr, w * (0.08 + 0.11 * i), h * (0.2 + 0.6 * std::fmod(i * 0.37, 1.0)),
                  h * (0.05 + 0.03 * (i % 3)), 0, 2 * M_PI);
        set_color(cr, white, 0.25);
        cairo_fill(cr);
    }
    // The app's icon on the left, its name and a "Play" button on the right.
    const double icon = h * 0.5;
    cairo_save(cr);
    cairo_translate(cr, w * 0.1, (h - icon) / 2);
    cairo_scale(cr, icon / 256.0, icon / 256.0);
    Canvas tile(256, 256);
    app_icon(tile, app);
    cairo_set_source_surface(cr, tile.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    StickerStyle title;
    title.top = white;
    title.bottom = lighten(app.base, 0.75);
    title.outline = darken(app.base, 0.5);
    title.outline_width = 10;
    sticker_text(cr, app.title, fit_text_size(app.title, w * 0.42, h * 0.2), w * 0.68, h * 0.38,
                 title);
    candy_rect(cr, w * 0.55, h * 0.58, w * 0.26, h * 0.17, h * 0.08, green, 10);
    text_path(cr, "Play", fit_text_size("Play", w * 0.14, h * 0.09), w * 0.68, h * 0.66);
    set_color(cr, white);
    cairo_fill(cr);
}

// A tab with a gamepad on it; the strip slides out of it.
void gamepad_tab(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    candy_rect(cr, 6, 6, w - 12, h - 14, h * 0.3, pink, 8);
    const double cx = w / 2, cy = h * 0.45;
    rounded_rect(cr, cx - w * 0.3, cy - h * 0.17, w * 0.6, h * 0.34, h * 0.17);
    set_color(cr, white);
    cairo_fill(cr);
    set_color(cr, darken(pink, 0.3));
    cairo_rectangle(cr, cx - w * 0.2, cy - h * 0.03, w * 0.12, h * 0.06);
    cairo_rectangle(cr, cx - w * 0.17, cy - h * 0.09, w * 0.06, h * 0.18);
    cairo_fill(cr);
    cairo_arc(cr, cx + w * 0.12, cy - h * 0.04, h * 0.04, 0, 2 * M_PI);
    cairo_arc(cr, cx + w * 0.2, cy + h * 0.04, h * 0.04, 0, 2 * M_PI);
    cairo_fill(cr);
}

// The strip's white panel, held by the middle of its right edge.
void strip_panel(Canvas& c) {
    rimmed_panel(c, white, rgb(0xfdfdff), rgb(0xe6f2ff));
}

// The animated icon's frame: a sunny badge round the app's icon, with a star in its corner. Its
// card shows a friendly "abc" where no app icon is hung on the slot.
void icon_frame(Canvas& c) {
    cairo_t* cr = c.cr();
    const double s = c.width(), r = s / 2;
    star_path(cr, r, r, r - 4, r * 0.86, 16);
    vertical_gradient(cr, 0, s, yellow, orange);
    cairo_fill(cr);
    rounded_rect(cr, r - 140, r - 140, 280, 280, 56);
    vertical_gradient(cr, r - 140, r + 140, white, lighten(sky, 0.6));
    cairo_fill(cr);
    StickerStyle style;
    style.top = lighten(pink, 0.3);
    style.bottom = pink;
    style.outline = darken(pink, 0.45);
    style.outline_width = 12;
    sticker_text(cr, "abc", fit_text_size("abc", 220, 150), r, r, style);
}

void corner_star(Canvas& c) {
    cairo_t* cr = c.cr();
    const double s = c.width();
    star_path(cr, s / 2, s / 2, s / 2 - 3, s * 0.22, 5);
    set_color(cr, pink);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, white);
    cairo_stroke(cr);
}

std::shared_ptr<SkeletonSpec> crosspromo_spec() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "UI/menu/crosspromo.json";
    spec->width = spec->height = 360;
    spec->regions = {{"frame", 360, 360, icon_frame}, {"star", 90, 90, corner_star}};
    // The badge hangs from the top edge of the screen, where the entity stands.
    spec->bones = {{"root"},
                   {"holder", "root", 0, -95, 0, 0.45, 0.45},
                   {"badge", "holder"},
                   {"icon", "badge"},
                   {"star", "badge", 120, 120}};
    spec->slots = {
        {"frame", "badge", {}, "frame"}, {"icon", "icon", {}, ""}, {"star", "star", {}, "star"}};
    SkinSpec base{"default", {}};
    base.attachments["frame"] = {{"frame", "frame"}};
    base.attachments["star"] = {{"star", "star"}};
    spec->skins.push_back(std::move(base));
    AnimationSpec show{"show", {}, {}, {}};
    show.bones["badge"].scale = {{0, 0, 0}, {14, 1.12, 1.12}, {20, 0.96, 0.96}, {26, 1, 1}};
    show.bones["badge"].rotate = {{0, -30}, {14, 4}, {26, 0}};
    AnimationSpec idle{"idle", {}, {}, {}};
    idle.bones["badge"].rotate = {{0, 0}, {30, 4}, {90, -4}, {120, 0}};
    idle.bones["badge"].scale = {{0, 1, 1}, {60, 1.04, 1.04}, {120, 1, 1}};
    idle.bones["star"].rotate = {{0, 0}, {120, -360}};
    AnimationSpec hide{"hide", {}, {}, {}};
    hide.bones["badge"].scale = {{0, 1, 1}, {6, 1.08, 1.08}, {18, 0, 0}};
    spec->animations = {std::move(show), std::move(idle), std::move(hide)};
    return spec;
}

}  // namespace

void add_promo_art(AssetPlan& plan) {
    for (int i = 0; i < 3; ++i) {
        const PromoApp& app = apps[i];
        add_picture(plan, "promo/app_" + std::to_string(i + 1) + ".png", 256, 256,
                    [&app](Canvas& c) { app_icon(c, app); });
    }
    for (int i = 0; i < 2; ++i) {
        const PromoApp& app = apps[i];
        add_picture(plan, "promo/full_" + std::to_string(i + 1) + ".png", 1024, 576,
                    [&app](Canvas& c) { full_promo(c, app); });
    }
    // Taller than the panel, so the strip's cut edge at its middle stays behind it.
    add_picture(plan, "UI/spromo/gamepad_btn.png", 150, 160, gamepad_tab);
    add_picture(plan, "UI/spromo/spromo_panel_w.png", 900, 130, strip_panel, 1, Origin{900, 65});
    add_skeleton(plan, crosspromo_spec());
}

}  // namespace lt::assets
