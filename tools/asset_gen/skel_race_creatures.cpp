// The race's animals: the bird in the trees (red, pigeon and crow skins) that pecks and looks
// about and flies off at the horn, and the bear and the beavers who ride scooters of their own
// beside the road. Each stands on its origin.

#include <cmath>

#include "tools/asset_gen/race_art.h"
#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets {

namespace {

using namespace palette;

const std::string root = "infinite_games/race/creatures/";

AnimationSpec anim(const std::string& name) {
    return {name, {}, {}, {}};
}

void eye(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set_color(cr, white);
    cairo_fill_preserve(cr);
    race_ink(cr, 2.5);
    cairo_arc(cr, x + r * 0.25, y, r * 0.55, 0, 2 * M_PI);
    set_color(cr, ink);
    cairo_fill(cr);
    cairo_arc(cr, x + r * 0.1, y - r * 0.25, r * 0.2, 0, 2 * M_PI);
    set_color(cr, white);
    cairo_fill(cr);
}

// ---- The bird ----------------------------------------------------------------------------

struct BirdLook {
    const char* skin;
    Rgb body, belly, wing;
};
constexpr BirdLook bird_looks[] = {
    {"red", rgb(0xff5a5f), rgb(0xffd0b0), rgb(0xc8323f)},
    {"pigeon", rgb(0xa9b4cc), rgb(0xe6ecf7), rgb(0x7d88a3)},
    {"crow", rgb(0x3b3f5c), rgb(0x6b7090), rgb(0x23263a)},
};

void draw_bird_body(Canvas& c, const BirdLook& look) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Tail, body, head: facing right.
    cairo_move_to(cr, 8, h * 0.35);
    cairo_line_to(cr, w * 0.3, h * 0.5);
    cairo_line_to(cr, 6, h * 0.62);
    cairo_close_path(cr);
    set_color(cr, look.wing);
    cairo_fill_preserve(cr);
    race_ink(cr, 3);
    word_art::ellipse(cr, w * 0.5, h * 0.58, w * 0.3, h * 0.34);
    set_color(cr, look.body);
    cairo_fill_preserve(cr);
    race_ink(cr, 3.5);
    word_art::ellipse(cr, w * 0.55, h * 0.68, w * 0.18, h * 0.18);
    set_color(cr, look.belly);
    cairo_fill(cr);
    cairo_arc(cr, w * 0.72, h * 0.3, h * 0.22, 0, 2 * M_PI);
    set_color(cr, look.body);
    cairo_fill_preserve(cr);
    race_ink(cr, 3.5);
    eye(cr, w * 0.76, h * 0.26, h * 0.09);
    cairo_move_to(cr, w * 0.86, h * 0.28);
    cairo_line_to(cr, w - 3, h * 0.35);
    cairo_line_to(cr, w * 0.86, h * 0.4);
    cairo_close_path(cr);
    set_color(cr, orange);
    cairo_fill_preserve(cr);
    race_ink(cr, 2.5);
}

void draw_wing(Canvas& c, const BirdLook& look) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, 4, h * 0.3);
    cairo_curve_to(cr, w * 0.5, 0, w - 4, h * 0.2, w - 4, h * 0.6);
    cairo_curve_to(cr, w * 0.6, h - 4, w * 0.2, h * 0.8, 4, h * 0.3);
    set_color(cr, look.wing);
    cairo_fill_preserve(cr);
    race_ink(cr, 3);
}

void draw_leg(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, c.width() / 2.0, 2);
    cairo_line_to(cr, c.width() / 2.0, c.height() - 4);
    cairo_line_to(cr, c.width() - 2.0, c.height() - 2);
    cairo_set_line_width(cr, 4);
    set_color(cr, orange);
    cairo_stroke(cr);
}

std::shared_ptr<SkeletonSpec> make_bird() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = root + "bird.json";
    spec->width = 140;
    spec->height = 120;
    for (const BirdLook& look : bird_looks) {
        const std::string s = look.skin;
        spec->regions.push_back(
            {"body_" + s, 90, 64, [look](Canvas& c) { draw_bird_body(c, look); }});
        spec->regions.push_back({"wing_" + s, 50, 34, [look](Canvas& c) { draw_wing(c, look); }});
    }
    spec->regions.push_back({"leg", 16, 22, draw_leg});
    spec->bones = {{"root"},
                   {"body", "root", 0, 18},
                   {"wing", "body", -4, 30},
                   {"leg_l", "root", -6, 0},
                   {"leg_r", "root", 8, 0}};
    spec->slots = {{"leg_l", "leg_l", {}, "leg"},
                   {"leg_r", "leg_r", {}, "leg"},
                   {"body", "body", {}, "body"},
                   {"wing", "wing", {}, "wing"}};
    // The default skin dresses it red, as the "red" skin does.
    SkinSpec base{"default", {}};
    base.attachments["leg_l"] = {{"leg", "leg", 0, 10}};
    base.attachments["leg_r"] = {{"leg", "leg", 0, 10}};
    base.attachments["body"] = {{"body", "body_red", 0, 30}};
    base.attachments["wing"] = {{"wing", "wing_red", 0, 0}};
    spec->skins.push_back(std::move(base));
    for (const BirdLook& look : bird_looks) {
        const std::string s = look.skin;
        SkinSpec skin{s, {}};
        skin.attachments["body"] = {{"body", "body_" + s, 0, 30}};
        skin.attachments["wing"] = {{"wing", "wing_" + s, 0, 0}};
        spec->skins.push_back(std::move(skin));
    }
    // Perched: a peck and a look about.
    AnimationSpec idle = anim("idle");
    idle.bones["body"].rotate = {{0, 0}, {20, 0}, {26, -28}, {32, 0}, {60, 0}, {70, 6}, {90, 0}};
    idle.bones["body"].scale = {{0, 1, 1}, {45, 1.04, 0.96}, {90, 1, 1}};
    idle.bones["wing"].rotate = {{0, 0}, {80, 0}, {84, 20}, {88, 0}, {90, 0}};
    // Off: flapping up and away to the right.
    auto fly = [&](const char* name, double climb) {
        AnimationSpec a = anim(name);
        std::vector<Key> flap;
        for (int f = 0; f <= 48; f += 4)
            flap.push_back({static_cast<double>(f), f % 8 ? -40.0 : 50.0});
        a.bones["wing"].rotate = flap;
        a.bones["root"].translate = {{0, 0, 0}, {6, 10, 30}, {48, 420, climb}};
        a.bones["body"].rotate = {{0, 0}, {6, 20}, {48, 25}};
        a.bones["leg_l"].scale = {{0, 1, 1}, {6, 0.6, 0.6}};
        a.bones["leg_r"].scale = {{0, 1, 1}, {6, 0.6, 0.6}};
        return a;
    };
    spec->animations = {std::move(idle), fly("action", 360), fly("action_pigeon", 200)};
    // The pigeon flutters lower and longer before it climbs.
    spec->animations.back().bones["root"].translate = {
        {0, 0, 0}, {10, 40, 20}, {24, 140, 40}, {48, 420, 200}};
    return spec;
}

// ---- The riders beside the road ----------------------------------------------------------

void draw_scooter(Canvas& c, Rgb color) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), r = 15;
    cairo_move_to(cr, w - 30, h - r - 10);
    cairo_line_to(cr, w - 36, 8);
    cairo_line_to(cr, w - 56, 8);
    race_ink(cr, 8);
    rounded_rect(cr, 18, h - r - 22, w - 40, 12, 6);
    set_color(cr, color);
    cairo_fill_preserve(cr);
    race_ink(cr, 3);
    for (double x : {r + 4, w - r - 10}) {
        cairo_arc(cr, x, h - r - 2, r, 0, 2 * M_PI);
        set_color(cr, rgb(0x2b2f45));
        cairo_fill(cr);
        cairo_arc(cr, x, h - r - 2, r * 0.45, 0, 2 * M_PI);
        set_color(cr, grey);
        cairo_fill(cr);
    }
}

// A round furry head with ears, eyes and a snout, looking right.
void draw_head(Canvas& c, Rgb fur, Rgb snout, bool beaver) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    for (double x : {w * 0.28, w * 0.7}) {
        cairo_arc(cr, x, h * 0.2, h * 0.15, 0, 2 * M_PI);
        set_color(cr, fur);
        cairo_fill_preserve(cr);
        race_ink(cr, 3);
    }
    cairo_arc(cr, w * 0.5, h * 0.56, h * 0.4, 0, 2 * M_PI);
    set_color(cr, fur);
    cairo_fill_preserve(cr);
    race_ink(cr, 4);
    word_art::ellipse(cr, w * 0.66, h * 0.7, w * 0.22, h * 0.17);
    set_color(cr, snout);
    cairo_fill_preserve(cr);
    race_ink(cr, 3);
    cairo_arc(cr, w * 0.8, h * 0.64, h * 0.06, 0, 2 * M_PI);
    set_color(cr, ink);
    cairo_fill(cr);
    eye(cr, w * 0.46, h * 0.48, h * 0.08);
    eye(cr, w * 0.66, h * 0.46, h * 0.07);
    if (beaver) {
        cairo_rectangle(cr, w * 0.66, h * 0.78, w * 0.1, h * 0.1);
        set_color(cr, white);
        cairo_fill_preserve(cr);
        race_ink(cr, 2);
    }
}

void draw_torso(Canvas& c, Rgb fur, Rgb shirt) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    rounded_rect(cr, 4, 4, w - 8, h - 8, w * 0.4);
    set_color(cr, fur);
    cairo_fill_preserve(cr);
    race_ink(cr, 4);
    rounded_rect(cr, w * 0.2, h * 0.2, w * 0.6, h * 0.55, w * 0.2);
    set_color(cr, shirt);
    cairo_fill(cr);
}

void draw_tail(Canvas& c) {
    cairo_t* cr = c.cr();
    word_art::ellipse(cr, c.width() / 2.0, c.height() / 2.0, c.width() / 2.0 - 3,
                      c.height() / 2.0 - 3);
    set_color(cr, rgb(0x6b4a2f));
    cairo_fill_preserve(cr);
    race_ink(cr, 3);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, c.width() * i / 4.0, 6);
        cairo_line_to(cr, c.width() * i / 4.0, c.height() - 6);
        set_color(cr, rgb(0x4a3020));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

struct Rider {
    std::string name;
    Rgb fur, snout, shirt, scooter;
    int count;  // riders on the scooter
    double size;
};

// One or more animals on a scooter, bobbing along; 120 frames a cycle.
std::shared_ptr<SkeletonSpec> make_rider(const Rider& r) {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = root + r.name + ".json";
    spec->width = 200 + 70 * (r.count - 1);
    spec->height = 260 * r.size + 60;
    const bool beaver = r.name == "bobri_samokat";
    spec->regions.push_back({"scooter", static_cast<int>(180 + 70 * (r.count - 1)), 110,
                             [c = r.scooter](Canvas& cv) { draw_scooter(cv, c); }});
    spec->regions.push_back({"head", static_cast<int>(110 * r.size), static_cast<int>(100 * r.size),
                             [r, beaver](Canvas& c) { draw_head(c, r.fur, r.snout, beaver); }});
    spec->regions.push_back({"torso", static_cast<int>(90 * r.size), static_cast<int>(110 * r.size),
                             [r](Canvas& c) { draw_torso(c, r.fur, r.shirt); }});
    if (beaver) spec->regions.push_back({"tail", 70, 30, draw_tail});
    spec->bones = {{"root"}, {"scooter", "root"}};
    spec->slots = {};
    SkinSpec skin{"default", {}};
    AnimationSpec idle = anim("idle");
    std::vector<Key> roll;
    for (int f = 0; f <= 120; f += 15)
        roll.push_back({static_cast<double>(f), 0, f % 30 ? 3.0 : 0});
    idle.bones["scooter"].translate = roll;
    for (int i = 0; i < r.count; ++i) {
        const std::string n = std::to_string(i);
        const double x = -30 + 70 * i - 35 * (r.count - 1);
        spec->bones.push_back({"torso_" + n, "scooter", x, 30});
        spec->bones.push_back({"head_" + n, "torso_" + n, 8, 100 * r.size});
        if (beaver) {
            spec->bones.push_back({"tail_" + n, "torso_" + n, -40 * r.size, 10});
            spec->slots.push_back({"tail_" + n, "tail_" + n, {}, "tail"});
            skin.attachments["tail_" + n] = {{"tail", "tail", 0, 0, -20}};
        }
        spec->slots.push_back({"torso_" + n, "torso_" + n, {}, "torso"});
        spec->slots.push_back({"head_" + n, "head_" + n, {}, "head"});
        skin.attachments["torso_" + n] = {{"torso", "torso", 0, 50 * r.size}};
        skin.attachments["head_" + n] = {{"head", "head", 0, 40 * r.size}};
        const double t = 10 * i;
        idle.bones["head_" + n].rotate = {{0, 0}, {30 + t, 8}, {60 + t, 0}, {90 + t, -6}, {120, 0}};
        idle.bones["torso_" + n].scale = {
            {0, 1, 1}, {20 + t, 1.04, 0.96}, {40 + t, 1, 1}, {80, 1.04, 0.96}, {120, 1, 1}};
    }
    spec->slots.insert(spec->slots.begin(), {"scooter", "scooter", {}, "scooter"});
    skin.attachments["scooter"] = {{"scooter", "scooter", 0, 55}};
    spec->skins.push_back(std::move(skin));
    spec->animations = {std::move(idle)};
    return spec;
}

}  // namespace

std::vector<std::shared_ptr<const SkeletonSpec>> race_creature_skeletons() {
    static const std::vector<std::shared_ptr<const SkeletonSpec>> all{
        make_bird(),
        make_rider({"bear_samokat", rgb(0xb07a4a), rgb(0xf0d2a8), rgb(0x4fb7ff), red, 1, 1.3}),
        make_rider({"bobri_samokat", rgb(0x9a6a3f), rgb(0xe9c79a), rgb(0xffd23f), green, 2, 0.9}),
    };
    return all;
}

}  // namespace lt::assets
