// The race's animated road objects: the cone that tips over, the puddle that splashes, the box
// that bursts, the two mushrooms that squash, the brushwood that scatters, the speed pad with its
// running arrows, and the finish's fire. Each stands on its origin, the road line.

#include <cmath>

#include "tools/asset_gen/race_art.h"
#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets {

namespace {

using namespace palette;

const std::string root = "infinite_games/race/";

std::shared_ptr<SkeletonSpec> base(const std::string& path, double w, double h) {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = root + path;
    spec->width = w;
    spec->height = h;
    spec->bones.push_back({"root"});
    spec->skins.push_back({"default", {}});
    return spec;
}

// A part: a region on its own bone and slot, its picture's centre (x, y) above the bone.
void part(SkeletonSpec& spec, const std::string& name, int w, int h, DrawFn draw,
          const std::string& parent = "root", double bx = 0, double by = 0, double ax = 0,
          double ay = 0) {
    spec.regions.push_back({name, w, h, std::move(draw)});
    spec.bones.push_back({name, parent, bx, by});
    spec.slots.push_back({name, name, {}, name});
    spec.skins.front().attachments[name] = {{name, name, ax, ay}};
}

AnimationSpec anim(const std::string& name) {
    return {name, {}, {}, {}};
}

// ---- The cone ----------------------------------------------------------------------------

void draw_cone(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, w / 2 - 6, 4);
    cairo_line_to(cr, w / 2 + 6, 4);
    cairo_line_to(cr, w - 10, h - 14);
    cairo_line_to(cr, 10, h - 14);
    cairo_close_path(cr);
    vertical_gradient(cr, 0, h, rgb(0xffa04a), rgb(0xf25a1d));
    cairo_fill_preserve(cr);
    race_ink(cr, 4);
    for (double t : {0.35, 0.62}) {
        const double y = 4 + (h - 18) * t, half = 6 + (w / 2 - 16) * t;
        cairo_rectangle(cr, w / 2 - half, y, 2 * half, 9);
        set_color(cr, white);
        cairo_fill(cr);
    }
    rounded_rect(cr, 3, h - 16, w - 6, 13, 4);
    set_color(cr, rgb(0xf25a1d));
    cairo_fill_preserve(cr);
    race_ink(cr, 4);
}

std::shared_ptr<SkeletonSpec> make_cone() {
    auto spec = base("obstacles/conus.json", 80, 90);
    part(*spec, "cone", 60, 80, draw_cone, "root", 0, 0, 0, 40);
    AnimationSpec idle = anim("idle");
    idle.bones["cone"].scale = {{0, 1, 1}, {30, 1.03, 0.97}, {60, 1, 1}};
    AnimationSpec hit = anim("action");
    hit.bones["cone"].rotate = {{0, 0}, {6, -30}, {16, -95}, {22, -85}, {26, -90}};
    hit.bones["cone"].translate = {{0, 0, 0}, {16, 40, 12}, {26, 46, 6}};
    AnimationSpec lying = anim("idle_2");
    lying.bones["cone"].rotate = {{0, -90}, {60, -90}};
    lying.bones["cone"].translate = {{0, 46, 6}, {60, 46, 6}};
    spec->animations = {std::move(idle), std::move(hit), std::move(lying)};
    return spec;
}

// ---- The puddle --------------------------------------------------------------------------

void draw_puddle(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    word_art::ellipse(cr, w / 2, h / 2, w / 2 - 4, h / 2 - 4);
    vertical_gradient(cr, 0, h, rgb(0x7fd0ff), rgb(0x2f86d8));
    cairo_fill_preserve(cr);
    race_ink(cr, 3);
    word_art::ellipse(cr, w * 0.38, h * 0.4, w * 0.18, h * 0.12);
    set_color(cr, white, 0.55);
    cairo_fill(cr);
}

void draw_drop(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, w / 2, 2);
    cairo_curve_to(cr, w - 2, h * 0.55, w - 4, h - 2, w / 2, h - 2);
    cairo_curve_to(cr, 4, h - 2, 2, h * 0.55, w / 2, 2);
    set_color(cr, rgb(0x59b8ff));
    cairo_fill_preserve(cr);
    race_ink(cr, 2.5);
}

std::shared_ptr<SkeletonSpec> make_puddle() {
    auto spec = base("obstacles/luja.json", 240, 160);
    part(*spec, "water", 220, 50, draw_puddle, "root", 0, 0, 0, 20);
    AnimationSpec idle = anim("idle");
    idle.bones["water"].scale = {{0, 1, 1}, {40, 1.04, 0.96}, {80, 1, 1}};
    AnimationSpec splash = anim("action");
    splash.bones["water"].scale = {{0, 1, 1}, {5, 1.2, 0.7}, {14, 0.95, 1.05}, {24, 1, 1}};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "drop_" + std::to_string(i);
        const double dir = (i - 2) * 0.5;
        part(*spec, name, 20, 28, draw_drop, "root", dir * 20, 20);
        splash.bones[name].translate = {
            {0, 0, 0}, {10, dir * 60, 70 - 10 * std::abs(dir)}, {22, dir * 95, 10}};
        splash.bones[name].scale = {{0, 0, 0}, {2, 1, 1}, {18, 0.9, 0.9}, {22, 0, 0}};
        splash.bones[name].rotate = {{0, 0}, {22, -dir * 60}};
        idle.bones[name].scale = {{0, 0, 0}, {80, 0, 0}};
    }
    spec->animations = {std::move(idle), std::move(splash)};
    return spec;
}

// ---- The box -----------------------------------------------------------------------------

const Rgb wood = rgb(0xd99a4e), wood_dark = rgb(0x9c6328);

void draw_plank(Canvas& c) {
    cairo_t* cr = c.cr();
    rounded_rect(cr, 3, 3, c.width() - 6, c.height() - 6, 5);
    vertical_gradient(cr, 0, c.height(), lighten(wood, 0.2), wood);
    cairo_fill_preserve(cr);
    race_ink(cr, 3.5);
    for (double x : {10.0, c.width() - 10.0}) {
        cairo_arc(cr, x, c.height() / 2.0, 2.5, 0, 2 * M_PI);
        set_color(cr, wood_dark);
        cairo_fill(cr);
    }
}

std::shared_ptr<SkeletonSpec> make_box() {
    auto spec = base("obstacles/yashik.json", 100, 100);
    AnimationSpec idle = anim("idle");
    AnimationSpec burst = anim("action");
    // Four planks stacked into a crate; they fly apart and fade.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "plank_" + std::to_string(i);
        part(*spec, name, 76, 20, draw_plank, "root", 0, 10 + 18 * i);
        const double side = i % 2 ? 1 : -1;
        idle.bones[name].translate = {{0, 0, 0}, {60, 0, 0}};
        burst.bones[name].translate = {
            {0, 0, 0}, {8, side * 30, 40.0 + 12 * i}, {26, side * 80, -8.0 * i}};
        burst.bones[name].rotate = {{0, 0}, {26, side * (120 + 30 * i)}};
        burst.slots[name].rgba = {{0, {1, 1, 1, 1}}, {16, {1, 1, 1, 1}}, {26, {1, 1, 1, 0}}};
    }
    spec->animations = {std::move(idle), std::move(burst)};
    return spec;
}

// ---- The mushrooms -----------------------------------------------------------------------

void draw_cap(Canvas& c, Rgb color) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, 6, h - 8);
    cairo_curve_to(cr, 6, -h * 0.25, w - 6, -h * 0.25, w - 6, h - 8);
    cairo_curve_to(cr, w * 0.7, h - 2, w * 0.3, h - 2, 6, h - 8);
    cairo_close_path(cr);
    vertical_gradient(cr, 0, h, lighten(color, 0.2), darken(color, 0.15));
    cairo_fill_preserve(cr);
    race_ink(cr, 5);
    for (auto [x, y, r] : {std::tuple{0.3, 0.45, 0.09}, std::tuple{0.62, 0.3, 0.11},
                           std::tuple{0.78, 0.62, 0.07}, std::tuple{0.48, 0.72, 0.06}}) {
        cairo_arc(cr, w * x, h * y, w * r, 0, 2 * M_PI);
        set_color(cr, white);
        cairo_fill(cr);
    }
}

void draw_stem(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    rounded_rect(cr, 4, 4, w - 8, h - 8, (w - 8) / 2.5);
    set_color(cr, rgb(0xfff6e0));
    cairo_fill_preserve(cr);
    race_ink(cr, 4.5);
    for (double x : {w * 0.36, w * 0.64}) {
        cairo_arc(cr, x, h * 0.42, 5, 0, 2 * M_PI);
        set_color(cr, ink);
        cairo_fill(cr);
    }
    cairo_arc(cr, w / 2, h * 0.55, 8, 0.15 * M_PI, 0.85 * M_PI);
    race_ink(cr, 3);
}

std::shared_ptr<SkeletonSpec> make_mushroom(int n, Rgb color) {
    auto spec = base("obstacles/mushroom_" + std::to_string(n) + ".json", 170, 180);
    part(*spec, "stem", 70, 90, draw_stem, "root", 0, 0, 0, 45);
    part(
        *spec, "cap", 160, 90, [color](Canvas& c) { draw_cap(c, color); }, "stem", 0, 80, 0, 30);
    AnimationSpec idle = anim("idle");
    idle.bones["stem"].scale = {{0, 1, 1}, {20, 1.06, 0.94}, {40, 1, 1}};
    idle.bones["cap"].rotate = {{0, -3}, {20, 3}, {40, -3}};
    AnimationSpec squash = anim("action");
    squash.bones["stem"].scale = {{0, 1, 1}, {6, 1.4, 0.5}, {12, 0.8, 1.3}, {20, 0.2, 0.2}};
    squash.slots["stem"].rgba = {{0, {1, 1, 1, 1}}, {14, {1, 1, 1, 1}}, {20, {1, 1, 1, 0}}};
    squash.slots["cap"].rgba = {{0, {1, 1, 1, 1}}, {14, {1, 1, 1, 1}}, {20, {1, 1, 1, 0}}};
    spec->animations = {std::move(idle), std::move(squash)};
    return spec;
}

// ---- The brushwood -----------------------------------------------------------------------

void draw_stick(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, 8, h / 2 + 2);
    cairo_line_to(cr, w - 8, h / 2 - 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, h - 4);
    set_color(cr, ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, h - 10);
    set_color(cr, rgb(0xa8733d));
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.6, h / 2);
    cairo_line_to(cr, w * 0.72, 2);
    race_ink(cr, 3);
}

std::shared_ptr<SkeletonSpec> make_brushwood() {
    auto spec = base("obstacles/hvorost.json", 170, 110);
    AnimationSpec idle = anim("idle");
    AnimationSpec scatter = anim("action");
    const double angles[] = {18, -16, 6, -4, 28};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "stick_" + std::to_string(i);
        part(*spec, name, 150, 18, draw_stick, "root", (i - 2) * 6, 12 + 9 * (i % 3));
        spec->bones.back().rotation = angles[i];
        idle.bones[name].rotate = {{0, 0}, {60, 0}};
        const double side = i % 2 ? 1 : -1;
        scatter.bones[name].translate = {{0, 0, 0}, {8, side * 20, 40}, {24, side * 70, -4}};
        scatter.bones[name].rotate = {{0, 0}, {24, side * 160}};
        scatter.slots[name].rgba = {{0, {1, 1, 1, 1}}, {16, {1, 1, 1, 1}}, {24, {1, 1, 1, 0}}};
    }
    spec->animations = {std::move(idle), std::move(scatter)};
    return spec;
}

// ---- The speed pad -----------------------------------------------------------------------

void draw_pad(Canvas& c, Rgb color) {
    cairo_t* cr = c.cr();
    rounded_rect(cr, 3, 3, c.width() - 6, c.height() - 6, 18);
    vertical_gradient(cr, 0, c.height(), lighten(color, 0.35), darken(color, 0.1));
    cairo_fill_preserve(cr);
    race_ink(cr, 5);
}

void draw_chevron(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, 6, 6);
    cairo_line_to(cr, w - 8, h / 2);
    cairo_line_to(cr, 6, h - 6);
    cairo_set_line_width(cr, 11);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, white);
    cairo_stroke(cr);
}

std::shared_ptr<SkeletonSpec> make_speed_pad() {
    auto spec = base("obstacles/speed.json", 220, 100);
    const std::pair<const char*, Rgb> skins[] = {
        {"blue", rgb(0x2ec4ff)}, {"green", rgb(0x43c85a)}, {"orange", orange}};
    for (const auto& [skin, color] : skins) {
        const Rgb col = color;
        spec->regions.push_back(
            {std::string("pad_") + skin, 200, 80, [col](Canvas& c) { draw_pad(c, col); }});
    }
    spec->bones.push_back({"pad", "root"});
    spec->slots.push_back({"pad", "pad", {}, "pad"});
    spec->skins.front().attachments["pad"] = {{"pad", "pad_blue", 0, 40}};
    for (const auto& [skin, color] : skins) {
        (void)color;
        spec->skins.push_back({skin, {}});
        spec->skins.back().attachments["pad"] = {{"pad", std::string("pad_") + skin, 0, 40}};
    }
    AnimationSpec idle = anim("idle");
    for (int i = 0; i < 3; ++i) {
        const std::string name = "arrow_" + std::to_string(i);
        part(*spec, name, 40, 54, draw_chevron, "root", -50 + 50 * i, 40);
        const double t = i * 10;
        idle.slots[name].rgba = {{0, {1, 1, 1, 0.35}},
                                 {t, {1, 1, 1, 0.35}},
                                 {t + 8, {1, 1, 1, 1}},
                                 {t + 18, {1, 1, 1, 0.35}},
                                 {40, {1, 1, 1, 0.35}}};
    }
    spec->animations = {std::move(idle)};
    return spec;
}

// ---- The finish's fire -------------------------------------------------------------------

void draw_flame(Canvas& c, Rgb outer, Rgb inner) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, w / 2, 2);
    cairo_curve_to(cr, w * 0.95, h * 0.45, w - 2, h - 4, w / 2, h - 2);
    cairo_curve_to(cr, 2, h - 4, w * 0.05, h * 0.45, w / 2, 2);
    vertical_gradient(cr, 0, h, outer, inner);
    cairo_fill(cr);
}

std::shared_ptr<SkeletonSpec> make_fire() {
    auto spec = base("effects/fire_pillar.json", 120, 200);
    part(
        *spec, "flame", 70, 120, [](Canvas& c) { draw_flame(c, red, yellow); }, "root", 0, 0, 0,
        60);
    part(
        *spec, "core", 40, 70, [](Canvas& c) { draw_flame(c, yellow, rgb(0xfffbe6)); }, "flame", 0,
        0, 0, 35);
    AnimationSpec burst = anim("action");
    burst.bones["flame"].scale = {{0, 0, 0}, {8, 1.2, 1.6}, {16, 0.9, 1.1}, {24, 1, 1}};
    AnimationSpec idle = anim("idle");
    idle.bones["flame"].scale = {{0, 1, 1}, {6, 1.08, 0.92}, {12, 0.95, 1.08}, {18, 1, 1}};
    idle.bones["core"].scale = {{0, 1, 1}, {9, 0.9, 1.12}, {18, 1, 1}};
    spec->animations = {std::move(burst), std::move(idle)};
    return spec;
}

}  // namespace

std::vector<std::shared_ptr<const SkeletonSpec>> race_obstacle_skeletons() {
    static const std::vector<std::shared_ptr<const SkeletonSpec>> all{
        make_cone(),
        make_puddle(),
        make_box(),
        make_mushroom(1, red),
        make_mushroom(2, rgb(0x6f7bff)),
        make_brushwood(),
        make_speed_pad(),
        make_fire()};
    return all;
}

}  // namespace lt::assets
