// The pop-it game's skeletons. The dome "popit_pupka.json": a glossy silicone bubble in the skins
// "red" and "blue" that "blast_1" presses flat into a dimple with a puff (it stands on the first
// frame until pressed and stays on the last), and that "blast_2" pops up again with a sparkle
// when the board is complete, as a real pop-it does when it is turned over. The carpet
// "carpet.json": a round, striped rug whose tassels sway ("idle") and which bounces under a pop
// ("blast_1").

#include <cmath>

#include "tools/asset_gen/effect_kit.h"
#include "tools/asset_gen/popit_art.h"
#include "tools/asset_gen/skeleton_spec.h"
#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets {

namespace {

using namespace palette;

// ---- The dome --------------------------------------------------------------------------------

constexpr int dome_px = 76;  // the region; the game shows it at 0.9, popit_dome_units wide
constexpr double socket_r = 35, dome_r = 30;

struct DomeColor {
    const char* skin;
    Rgb base;
};
constexpr DomeColor dome_colors[] = {{"red", rgb(0xff3b4e)}, {"blue", rgb(0x2f86ff)}};

void radial(cairo_t* cr, double cx, double cy, double r, double fx, double fy,
            std::initializer_list<std::pair<double, Rgb>> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, 0, cx, cy, r);
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgb(p, at, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void socket(cairo_t* cr, Rgb base) {
    const double c = dome_px / 2.0;
    cairo_arc(cr, c, c + 1.5, socket_r, 0, 2 * M_PI);
    set_color(cr, darken(base, 0.35));
    cairo_fill(cr);
    cairo_arc(cr, c, c, socket_r - 1, 0, 2 * M_PI);
    set_color(cr, darken(base, 0.12));
    cairo_fill(cr);
}

// Raised: lit from the upper left, with a bright highlight.
void draw_dome_up(Canvas& canvas, Rgb base) {
    cairo_t* cr = canvas.cr();
    const double c = dome_px / 2.0;
    socket(cr, base);
    cairo_arc(cr, c + 1.5, c + 3, dome_r, 0, 2 * M_PI);
    set_color(cr, darken(base, 0.45), 0.55);
    cairo_fill(cr);
    cairo_arc(cr, c, c, dome_r, 0, 2 * M_PI);
    radial(cr, c, c, dome_r, c - 10, c - 11,
           {{0, lighten(base, 0.6)}, {0.45, lighten(base, 0.12)}, {1, darken(base, 0.22)}});
    cairo_fill(cr);
    word_art::ellipse(cr, c - 9, c - 12, 9, 5, -0.6);
    set_color(cr, white, 0.85);
    cairo_fill(cr);
    cairo_arc(cr, c + 12, c + 10, 3, 0, 2 * M_PI);
    set_color(cr, white, 0.35);
    cairo_fill(cr);
}

// Pressed in: a dimple, dark at the upper left where the rim shades it.
void draw_dome_down(Canvas& canvas, Rgb base) {
    cairo_t* cr = canvas.cr();
    const double c = dome_px / 2.0;
    socket(cr, base);
    cairo_arc(cr, c, c, dome_r, 0, 2 * M_PI);
    radial(cr, c, c, dome_r, c + 9, c + 10,
           {{0, lighten(base, 0.3)}, {0.55, base}, {1, darken(base, 0.4)}});
    cairo_fill(cr);
    cairo_arc(cr, c, c, dome_r - 2, M_PI * 0.7, M_PI * 1.8);
    cairo_set_line_width(cr, 6);
    set_color(cr, darken(base, 0.55), 0.5);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, dome_r - 2, -M_PI * 0.2, M_PI * 0.55);
    cairo_set_line_width(cr, 2.5);
    set_color(cr, white, 0.4);
    cairo_stroke(cr);
}

void draw_puff(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    cairo_arc(cr, c, c, c - 6, 0, 2 * M_PI);
    cairo_set_line_width(cr, 6);
    set_color(cr, white, 0.9);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_arc(cr, c + (c - 6) * std::cos(a), c + (c - 6) * std::sin(a), 4.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

std::shared_ptr<SkeletonSpec> make_dome() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "infinite_games/popit/popit_pupka.json";
    spec->width = spec->height = dome_px;
    for (const DomeColor& d : dome_colors) {
        const Rgb base = d.base;
        spec->regions.push_back({std::string(d.skin) + "_up", dome_px, dome_px,
                                 [base](Canvas& c) { draw_dome_up(c, base); }});
        spec->regions.push_back({std::string(d.skin) + "_down", dome_px, dome_px,
                                 [base](Canvas& c) { draw_dome_down(c, base); }});
    }
    spec->regions.push_back({"puff", 96, 96, draw_puff});
    spec->regions.push_back({"star", 40, 40, [](Canvas& c) { draw_sparkle(c, rgb(0xfff6a8)); }});
    spec->bones = {{"root"}, {"dome", "root"}, {"puff", "root"}, {"star", "root", 16, 16}};
    spec->slots = {
        {"dome", "dome", {}, "dome_up"}, {"puff", "puff", {}, ""}, {"star", "star", {}, ""}};
    SkinSpec base{"default", {}};
    base.attachments["puff"] = {{"puff", "puff"}};
    base.attachments["star"] = {{"star", "star"}};
    spec->skins.push_back(std::move(base));
    for (const DomeColor& d : dome_colors) {
        SkinSpec skin{d.skin, {}};
        skin.attachments["dome"] = {{"dome_up", std::string(d.skin) + "_up"},
                                    {"dome_down", std::string(d.skin) + "_down"}};
        spec->skins.push_back(std::move(skin));
    }

    // The press: squashed, flipped into a dimple, a small rebound; a puff rings out.
    AnimationSpec press{"blast_1", {}, {}, {}};
    press.slots["dome"].attachment = {{0, "dome_up"}, {5, "dome_down"}};
    press.bones["dome"].scale = {{0, 1, 1},       {3, 0.86, 0.86},  {5, 0.9, 0.9},
                                 {8, 1.05, 1.05}, {11, 0.98, 0.98}, {14, 1, 1}};
    press.slots["puff"].attachment = {{0, ""}, {4, "puff"}, {14, ""}};
    press.slots["puff"].rgba = {{0, {1, 1, 1, 0}}, {4, {1, 1, 1, 0.9}}, {13, {1, 1, 1, 0}}};
    press.bones["puff"].scale = {{0, 0.5, 0.5}, {4, 0.55, 0.55}, {13, 1.25, 1.25}};
    // The board complete: every dome pops up again, bounces and twinkles.
    AnimationSpec again{"blast_2", {}, {}, {}};
    again.slots["dome"].attachment = {{0, "dome_down"}, {8, "dome_up"}};
    again.bones["dome"].scale = {{0, 1, 1},        {6, 0.85, 0.85},  {8, 0.9, 0.9},
                                 {13, 1.18, 1.18}, {19, 0.94, 0.94}, {25, 1.04, 1.04},
                                 {30, 1, 1},       {36, 1, 1}};
    again.slots["puff"].attachment = {{0, ""}, {8, "puff"}, {20, ""}};
    again.slots["puff"].rgba = {{0, {1, 1, 1, 0}}, {8, {1, 1, 1, 0.8}}, {19, {1, 1, 1, 0}}};
    again.bones["puff"].scale = {{0, 0.6, 0.6}, {8, 0.6, 0.6}, {19, 1.3, 1.3}};
    again.slots["star"].attachment = {{0, ""}, {10, "star"}, {34, ""}};
    again.bones["star"].scale = {
        {0, 0.2, 0.2}, {10, 0.2, 0.2}, {16, 1.2, 1.2}, {24, 0.8, 0.8}, {33, 0, 0}};
    again.bones["star"].rotate = {{0, 0}, {10, 0}, {33, -90}};
    spec->animations = {std::move(press), std::move(again)};
    return spec;
}

// ---- The carpet ------------------------------------------------------------------------------

constexpr double rug_w = 900, rug_h = 500;
constexpr int tassels = 18;  // on each end

void draw_rug(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height(), cx = w / 2, cy = h / 2;
    auto oval = [&](cairo_t* c, double inset) {
        word_art::ellipse(c, cx, cy, w / 2 - inset, h / 2 - inset);
    };
    soft_shadow(
        canvas,
        [&](cairo_t* s) {
            oval(s, 14);
            cairo_fill(s);
        },
        0, 6, 10, 0.25);
    const Rgb rings[] = {rgb(0x7fc8ff), rgb(0xfff1c9), rgb(0xff9fc2), rgb(0xfff1c9),
                         rgb(0xb9e986), rgb(0xfff1c9), rgb(0xffd166)};
    double inset = 10;
    for (const Rgb& ring : rings) {
        oval(cr, inset);
        set_color(cr, ring);
        cairo_fill(cr);
        inset += 26;
    }
    oval(cr, inset);
    set_color(cr, rgb(0xfff7e0));
    cairo_fill(cr);
    // Woven stitches along each ring edge, for a soft rug texture.
    for (double in = 10; in < inset; in += 26) {
        oval(cr, in + 3);
        cairo_set_line_width(cr, 2);
        const double dash[] = {6, 7};
        cairo_set_dash(cr, dash, 2, 0);
        set_color(cr, white, 0.5);
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
}

// One strand of the fringe: a soft woollen loop, hanging down from its top.
void draw_tassel(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    rounded_rect(cr, 2, 1, w - 4, h - 2, (w - 4) / 2);
    set_color(cr, rgb(0xfff1c9));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    set_color(cr, rgb(0xd9b77a));
    cairo_stroke(cr);
}

std::shared_ptr<SkeletonSpec> make_carpet() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "infinite_games/popit/carpet.json";
    spec->width = rug_w + 80;
    spec->height = rug_h;
    spec->regions.push_back({"rug", static_cast<int>(rug_w), static_cast<int>(rug_h), draw_rug});
    spec->regions.push_back({"tassel", 12, 30, draw_tassel});
    spec->bones = {{"root"}, {"rug", "root"}};
    SkinSpec skin{"default", {}};
    AnimationSpec idle{"idle", {}, {}, {}}, bounce{"blast_1", {}, {}, {}};
    // The tassels hang out of both ends of the oval, pointing away from it, and sway in turn.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < tassels; ++i) {
            const double a = (i - (tassels - 1) / 2.0) * 0.034;
            const double out = side == 0 ? M_PI + a : -a;
            const std::string name = "tassel_" + std::to_string(side) + "_" + std::to_string(i);
            const double ex = (rug_w / 2 - 12) * std::cos(out),
                         ey = (rug_h / 2 - 12) * std::sin(out);
            spec->bones.push_back({name, "rug", ex, ey, out * 180 / M_PI + 90});
            spec->slots.push_back({name, name, {}, "tassel"});
            skin.attachments[name] = {{"tassel", "tassel", 0, -13}};
            const double t = (i * 7) % 20;
            idle.bones[name].rotate = {{0, 0}, {t + 10, 5}, {t + 40, -5}, {60, 0}};
        }
    spec->slots.push_back({"rug", "rug", {}, "rug"});  // over the strands' roots
    skin.attachments["rug"] = {{"rug", "rug"}};
    spec->skins.push_back(std::move(skin));
    idle.bones["rug"].scale = {{0, 1, 1}, {30, 1.004, 0.996}, {60, 1, 1}};
    bounce.bones["rug"].scale = {
        {0, 1, 1}, {4, 1.012, 0.982}, {9, 0.996, 1.007}, {14, 1.002, 0.999}, {18, 1, 1}};
    spec->animations = {std::move(idle), std::move(bounce)};
    return spec;
}

}  // namespace

void add_popit_skeletons(AssetPlan& plan) {
    add_skeleton(plan, make_dome());
    add_skeleton(plan, make_carpet());
}

}  // namespace lt::assets
