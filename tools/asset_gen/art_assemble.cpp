// The assemble game's art under "infinite_games/assemble/": the sky tile the view pans over, the
// two clouds the character stands on, each letter's empty slot and its letter (a skeleton that
// bobs and squashes when the character lands on it), and the stars of a landing.
//
// A letter and its slot share one layout: the glyph at one font size on one baseline, so the
// letters of a word line up as written text; the slot picture is the slot table's width.

#include <algorithm>
#include <cmath>

#include "infinite_games/assemble/slot_widths.h"
#include "tools/asset_gen/assemble_art.h"
#include "tools/asset_gen/families.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/scenery.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr double glyph_size = 150;          // the letters' font size in a slot, in units
constexpr int slot_h = 160;                 // the slot picture's height
constexpr double baseline = 118;            // from the slot picture's top
constexpr double letter_scale = 0.5;        // the game draws the letters at half size
constexpr int letter_pad = 24;              // room for the sticker's outline around a letter
constexpr int tile_w = 1480, tile_h = 800;  // the sky tile: two tiles cover the widest screen

std::string letter_of(int i) {
    return std::string(1, static_cast<char>('a' + i));
}

// The glyph's size in a box of the letter's table width (narrowed when it would not fit) and the
// y of its ink centre below the picture's top, for a picture `scale` times the slot's size.
struct Glyph {
    double size, cy;
};
Glyph glyph(int i, double scale) {
    const std::string t = letter_of(i);
    const double w = assemble_letter_width(t[0]) - 8;
    double size = glyph_size;
    const InkBox ink = measure_text(t, size);
    if (ink.w > w) size *= w / ink.w;
    const InkBox fitted = measure_text(t, size);
    return {size * scale, (baseline + fitted.y + fitted.h / 2) * scale};
}

void draw_empty_slot(Canvas& c, int i) {
    cairo_t* cr = c.cr();
    const Glyph g = glyph(i, 1);
    text_path(cr, letter_of(i), g.size, c.width() / 2.0, g.cy);
    set_color(cr, white, 0.55);
    cairo_fill_preserve(cr);
    const double dash[] = {10, 7};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, ink, 0.45);
    cairo_stroke(cr);
}

// ---- The letters --------------------------------------------------------------------------

std::shared_ptr<SkeletonSpec> letter_spec(int i) {
    const std::string t = letter_of(i);
    const int w = static_cast<int>(assemble_letter_width(t[0]) / letter_scale) + 2 * letter_pad;
    const int h = static_cast<int>(slot_h / letter_scale) + 2 * letter_pad;
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "infinite_games/assemble/letters/animated/letter_" + t + ".json";
    spec->width = w;
    spec->height = h;
    spec->regions.push_back({"letter", w, h, [i](Canvas& c) {
                                 const Glyph g = glyph(i, 1 / letter_scale);
                                 draw_letter_sticker(c.cr(), letter_of(i), g.size, c.width() / 2.0,
                                                     letter_pad + g.cy, letter_color(i));
                             }});
    // The bone stands on the baseline, so a squash presses the letter down onto it.
    const double foot = (baseline - slot_h / 2.0) / letter_scale;
    spec->bones = {{"root"}, {"letter", "root", 0, -foot}};
    spec->slots = {{"letter", "letter", {}, "letter"}};
    SkinSpec skin{"default", {}};
    skin.attachments["letter"] = {{"letter", "letter", 0, foot}};
    spec->skins.push_back(std::move(skin));
    AnimationSpec idle{"idle", {}, {}, {}};
    idle.bones["letter"].translate = {{0, 0, 0}, {45, 0, 6}, {90, 0, 0}};
    idle.bones["letter"].rotate = {{0, 0}, {22, 2}, {68, -2}, {90, 0}};
    AnimationSpec action{"action", {}, {}, {}};
    action.bones["letter"].scale = {
        {0, 1, 1}, {4, 1.22, 0.74}, {10, 0.9, 1.14}, {16, 1.06, 0.95}, {22, 1, 1}};
    action.bones["letter"].translate = {{0, 0, 0}, {4, 0, -8}, {10, 0, 10}, {22, 0, 0}};
    spec->animations = {std::move(idle), std::move(action)};
    return spec;
}

// ---- The stars of a landing ----------------------------------------------------------------

void draw_star(Canvas& c, Rgb color) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    star_path(cr, r, r, r - 4, r * 0.45, 5);
    vertical_gradient(cr, 4, c.height() - 4, lighten(color, 0.45), color);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, darken(color, 0.35));
    cairo_stroke(cr);
}

std::shared_ptr<SkeletonSpec> stars_spec() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "infinite_games/assemble/stars.json";
    spec->width = 360;
    spec->height = 300;
    spec->regions.push_back({"star_yellow", 48, 48, [](Canvas& c) { draw_star(c, yellow); }});
    spec->regions.push_back({"star_pink", 40, 40, [](Canvas& c) { draw_star(c, pink); }});
    spec->regions.push_back({"star_sky", 40, 40, [](Canvas& c) { draw_star(c, sky); }});
    spec->bones.push_back({"root"});
    SkinSpec skin{"default", {}};
    AnimationSpec action{"action", {}, {}, {}};
    const char* regions[] = {"star_yellow", "star_pink", "star_sky"};
    for (int k = 0; k < 7; ++k) {
        const std::string name = "star_" + std::to_string(k);
        const double a = M_PI * (0.08 + 0.84 * k / 6.0);  // a fan over the top
        const double far = 110 + 30 * (k % 2);
        spec->bones.push_back({name, "root", 0, 20});
        spec->slots.push_back({name, name, {}, regions[k % 3]});
        skin.attachments[name] = {{regions[k % 3], regions[k % 3]}};
        action.bones[name].translate = {{0, 0, 0},
                                        {12, far * 0.75 * std::cos(a), far * 0.75 * std::sin(a)},
                                        {30, far * std::cos(a), far * std::sin(a) - 20}};
        action.bones[name].scale = {{0, 0.2, 0.2}, {8, 1.25, 1.25}, {30, 0.5, 0.5}};
        action.bones[name].rotate = {{0, 0}, {30, k % 2 ? 160.0 : -160.0}};
        action.slots[name].rgba = {{0, {1, 1, 1, 1}}, {18, {1, 1, 1, 1}}, {30, {1, 1, 1, 0}}};
    }
    spec->skins.push_back(std::move(skin));
    spec->animations.push_back(std::move(action));
    return spec;
}

// ---- The sky and the clouds ----------------------------------------------------------------

// A distant cloud, drawn three times across the tile's width so the tile wraps seamlessly.
void far_cloud(cairo_t* cr, double x, double y, double s, double alpha) {
    for (double dx : {-double(tile_w), 0.0, double(tile_w)}) cloud(cr, x + dx, y, s, alpha);
}

// A band of hills whose waves repeat a whole number of times across the tile.
void wrapping_hills(cairo_t* cr, double base, double amp, int waves, double phase, Rgb top,
                    Rgb bottom) {
    cairo_move_to(cr, 0, tile_h);
    for (double x = 0; x <= tile_w; x += 8)
        cairo_line_to(cr, x,
                      base - amp * std::sin(x / tile_w * 2 * M_PI * waves + phase) -
                          amp * 0.35 * std::sin(x / tile_w * 2 * M_PI * (waves * 2 + 1) + phase));
    cairo_line_to(cr, tile_w, tile_h);
    cairo_close_path(cr);
    vertical_gradient(cr, base - amp, tile_h, top, bottom);
    cairo_fill(cr);
}

void draw_sky(Canvas& c) {
    cairo_t* cr = c.cr();
    vertical_gradient(cr, 0, tile_h, rgb(0x6fc3ff), rgb(0xdff4ff));
    cairo_paint(cr);
    far_cloud(cr, 180, 150, 70, 0.55);
    far_cloud(cr, 640, 90, 52, 0.45);
    far_cloud(cr, 1050, 200, 80, 0.5);
    far_cloud(cr, 1360, 120, 46, 0.4);
    far_cloud(cr, 420, 330, 40, 0.35);
    far_cloud(cr, 930, 420, 56, 0.3);
    wrapping_hills(cr, 690, 26, 3, 0.4, rgb(0xb9e8a6), rgb(0x8fd487));
    wrapping_hills(cr, 740, 22, 4, 1.7, rgb(0x86d17a), rgb(0x5fb95c));
}

void draw_cloud(Canvas& c, Rgb tint) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    auto shape = [&](cairo_t* p) {
        cairo_new_path(p);
        for (auto [x, y, r] : {std::tuple{0.2, 0.5, 0.17}, std::tuple{0.38, 0.36, 0.2},
                               std::tuple{0.6, 0.34, 0.19}, std::tuple{0.8, 0.5, 0.16}}) {
            cairo_new_sub_path(p);
            cairo_arc(p, x * w, y * h + 10, r * w, 0, 2 * M_PI);
        }
        rounded_rect(p, 0.06 * w, 0.42 * h, 0.88 * w, 0.42 * h, 0.2 * h);
        cairo_set_fill_rule(p, CAIRO_FILL_RULE_WINDING);
    };
    soft_shadow(
        c,
        [&](cairo_t* p) {
            shape(p);
            cairo_fill(p);
        },
        0, 8, 8, 0.25);
    // The outline of the whole: every puff stroked, then the inside filled over the inner lines.
    shape(cr);
    cairo_set_line_width(cr, 10);
    set_color(cr, darken(tint, 0.25));
    cairo_stroke_preserve(cr);
    vertical_gradient(cr, 0, h, white, tint);
    cairo_fill(cr);
    for (auto [x, y] : {std::pair{0.34, 0.32}, std::pair{0.58, 0.3}}) {
        cairo_save(cr);
        cairo_translate(cr, x * w, y * h + 4);
        cairo_scale(cr, 0.07 * w, 0.035 * w);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set_color(cr, white, 0.85);
        cairo_fill(cr);
    }
}

}  // namespace

std::shared_ptr<const SkeletonSpec> assemble_letter_spec(int alphabet_index) {
    return letter_spec(alphabet_index);
}

std::shared_ptr<const SkeletonSpec> assemble_stars_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = stars_spec();
    return spec;
}

void add_assemble_art(AssetPlan& plan) {
    const std::string root = "infinite_games/assemble/";
    add_picture(plan, root + "bg.png", tile_w, tile_h, draw_sky);
    add_picture(plan, root + "cloud_0.png", 320, 170,
                [](Canvas& c) { draw_cloud(c, rgb(0xd6ecff)); });
    add_picture(plan, root + "cloud_1.png", 320, 170,
                [](Canvas& c) { draw_cloud(c, rgb(0xffdcec)); });
    for (int i = 0; i < 26; ++i) {
        const std::string t = letter_of(i);
        add_picture(plan, root + "letters/empty/" + t + "_empty.png", assemble_letter_width(t[0]),
                    slot_h, [i](Canvas& c) { draw_empty_slot(c, i); });
        add_skeleton(plan, letter_spec(i));
    }
    add_skeleton(plan, assemble_stars_spec());
    add_assemble_sounds(plan);
}

}  // namespace lt::assets
