// The find-the-letter balloons and the glow of the end. A balloon sways on its string in one of
// seven colour skins and bursts with a flash, a ring and shreds of its own colour. The glow
// spreads behind the three letters with rays and twinkling stars.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/asset_gen/effect_kit.h"
#include "tools/asset_gen/find_woods_art.h"
#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets {

namespace {

using namespace palette;
namespace wa = word_art;

// The name serves as the skin's name and as the suffix of its two pictures: "blue" gives the skin
// "blue" with the regions "balloon_blue" and "shred_blue". A row added here gets all three from
// the loops in make_balloons.
const std::pair<const char*, Rgb> balloon_colors[] = {
    {"blue", blue},     {"green", green}, {"orange", orange}, {"pink", pink},
    {"purple", purple}, {"red", red},     {"yellow", yellow}};
// The shreds leave 360 / 8 = 45 degrees apart. The starting turn of i * 45.0 in "boom" is written
// out for this count, so the two belong together.
constexpr int shreds = 8;

// ---- The balloon's pictures ---------------------------------------------------------------------

void balloon_path(cairo_t* cr, double w, double h) {
    // Leaves a closed path for the caller to fill and outline. In the 120 x 146 picture it ends at
    // y = 130, four below the knot's tip at 126, so body and knot overlap without a gap. The inset
    // of 5 at the sides and top leaves room for the outline.
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, h - 16);
    cairo_curve_to(cr, w * 0.18, h * 0.78, 5, h * 0.5, 5, h * 0.36);
    cairo_curve_to(cr, 5, h * 0.12, w * 0.25, 5, w / 2, 5);
    cairo_curve_to(cr, w * 0.75, 5, w - 5, h * 0.12, w - 5, h * 0.36);
    cairo_curve_to(cr, w - 5, h * 0.5, w * 0.82, h * 0.78, w / 2, h - 16);
    cairo_close_path(cr);
}

void draw_balloon(Canvas& c, Rgb color) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The knot.
    wa::polygon(cr, {{w / 2, h - 20}, {w / 2 - 9, h - 5}, {w / 2 + 9, h - 5}});
    // The knot is painted before the body, which then covers its tip.
    wa::paint_flat(cr, darken(color, 0.1), 4);
    balloon_path(cr, w, h);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(w * 0.35, h * 0.28, 4, w * 0.5, h * 0.45, h * 0.6);
    const Rgb light = lighten(color, 0.45), deep = darken(color, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, color.r, color.g, color.b);
    cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, p);
    // The path must survive this fill because the outline follows it. The context holds its own
    // reference to the gradient, so ours can be dropped right after.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    wa::outline(cr, 5);
    cairo_new_path(cr);
}

// The gloss on every balloon: a long curved highlight and a dot.
void draw_balloon_shine(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Placed by fractions of a canvas as large as the balloon's and attached at the same offset,
    // so one gloss picture lines up with all the colours.
    wa::shine(cr, w * 0.3, h * 0.26, w * 0.1, h * 0.16, 0.45, 0.7);
    wa::circle(cr, w * 0.3, h * 0.5, w * 0.045);
    wa::fill(cr, white, 0.6);
}

void draw_string(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, w / 2, 2);
    // The two control points lie on opposite sides of the middle, which bends the string into an
    // S.
    cairo_curve_to(cr, w * 0.9, h * 0.3, w * 0.1, h * 0.6, w / 2, h - 3);
    wa::stroke(cr, rgb(0x5b6b8c), 3);
}

// The flash of the burst: a white star in a yellow glow.
void draw_pop(Canvas& c) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    draw_glow_disc(c, rgb(0xffffd9), rgb(0xffd94d));
    star_path(cr, r, r, r * 0.8, r * 0.32, 8);
    set_color(cr, white);
    cairo_fill(cr);
}

void draw_ring(Canvas& c) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    cairo_arc(cr, r, r, r - 6, 0, 2 * M_PI);
    cairo_set_line_width(cr, 6);
    set_color(cr, white, 0.9);
    cairo_stroke(cr);
}

// A shred of burst rubber: a little curled wedge.
void draw_shred(Canvas& c, Rgb color) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, 3, h * 0.6);
    cairo_curve_to(cr, w * 0.3, 2, w * 0.7, 2, w - 3, h * 0.4);
    cairo_curve_to(cr, w * 0.7, h * 0.7, w * 0.3, h - 2, 3, h * 0.6);
    cairo_close_path(cr);
    wa::paint(cr, color, 3);
}

// ---- The balloon's rig (skeleton units, y up; the origin is the balloon's position) ------------

constexpr double balloon_w = 120, balloon_h = 146;
// The pivot of the swaying and swelling, below the skeleton's origin.
constexpr double knot_y = -46;
// 146 / 2 - 4 = 69, so the pivot lies 4 units above the picture's lower edge and the balloon's
// middle rests at -46 + 69 = 23.
constexpr double body_y = balloon_h / 2 - 4;  // the balloon's middle above its knot

// Bone and slot of a shred share this name, and "boom" looks both up by it, so it has to be built
// the same way everywhere.
std::string shred_slot(int i) {
    return "shred_" + std::to_string(i);
}

std::shared_ptr<SkeletonSpec> make_balloons() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "games/find_woods/baloons.json";
    spec->width = 155;
    spec->height = 190;
    spec->regions = {
        {"shine", static_cast<int>(balloon_w), static_cast<int>(balloon_h), draw_balloon_shine},
        {"string", 34, 66, draw_string},
        {"pop", 150, 150, draw_pop},
        {"ring", 128, 128, draw_ring}};
    for (const auto& [name, color] : balloon_colors) {
        // A structured binding can't be captured by a lambda in C++17, hence the plain copy, which
        // each drawing function then keeps for itself.
        const Rgb col = color;
        spec->regions.push_back({std::string("balloon_") + name, static_cast<int>(balloon_w),
                                 static_cast<int>(balloon_h),
                                 [col](Canvas& c) { draw_balloon(c, col); }});
        spec->regions.push_back(
            {std::string("shred_") + name, 30, 20, [col](Canvas& c) { draw_shred(c, col); }});
    }
    // The balloon sways around its knot; the string hangs from it.
    spec->bones = {{"root"},
                   {"float", "root"},
                   {"balloon", "float", 0, knot_y},
                   {"string", "float", 0, knot_y - 2},
                   {"burst", "root", 0, knot_y + body_y},
                   {"pop", "burst"},
                   {"ring", "burst"}};
    // Listed from back to front: the gloss lies over the balloon, and the flash over the ring. The
    // shreds are appended later and so come in front of both.
    spec->slots = {{"string", "string", {}, "string"},
                   {"balloon", "balloon", {}, "balloon"},
                   {"shine", "balloon", {}, "shine"},
                   {"ring", "ring", {}, ""},
                   {"pop", "pop", {}, ""}};
    // Holds what all colours share. The balloon and the shreds are missing here and come only from
    // a colour skin.
    SkinSpec base{"default", {}};
    base.attachments["shine"] = {{"shine", "shine", 0, body_y}};
    base.attachments["string"] = {{"string", "string", 4, -31}};
    base.attachments["pop"] = {{"pop", "pop"}};
    base.attachments["ring"] = {{"ring", "ring"}};
    for (int i = 0; i < shreds; ++i) {
        spec->bones.push_back({shred_slot(i), "burst"});
        spec->slots.push_back({shred_slot(i), shred_slot(i), {}, ""});
    }
    spec->skins.push_back(std::move(base));
    for (const auto& [name, color] : balloon_colors) {
        SkinSpec skin{name, {}};
        // Each skin uses the same attachment names, "balloon" and "shred", for its own regions, so
        // the one "boom" animation fits every colour.
        skin.attachments["balloon"] = {{"balloon", std::string("balloon_") + name, 0, body_y}};
        for (int i = 0; i < shreds; ++i)
            skin.attachments[shred_slot(i)] = {{"shred", std::string("shred_") + name}};
        spec->skins.push_back(std::move(skin));
    }

    AnimationSpec idle{"idle", {}, {}, {}};
    // Each track ends on its first value, so the 120 frames can repeat without a jump. The string
    // hangs from "float" and not from "balloon": it shares the rise but swings on its own, with
    // its extremes at 40 and 80 against the balloon's 30 and 90.
    idle.bones["float"].translate = {{0, 0, 0}, {60, 0, 9}, {120, 0, 0}};
    idle.bones["balloon"].rotate = {{0, 0}, {30, 5}, {90, -5}, {120, 0}};
    idle.bones["balloon"].scale = {{0, 1, 1}, {60, 1.02, 0.98}, {120, 1, 1}};
    idle.bones["string"].rotate = {{0, 0}, {40, -10}, {80, 9}, {120, 0}};

    // It swells, bursts in a flash and a ring, and its shreds fly off as the string drops.
    constexpr double burst_at = 5, end = 28;
    AnimationSpec boom{"boom", {}, {}, {}};
    // The scale works from the knot, so the balloon grows upward: its top edge, 142 above the
    // pivot, goes to about 173 at frame 5.
    boom.bones["balloon"].scale = {{0, 1, 1}, {3, 1.1, 1.14}, {burst_at, 1.2, 1.22}};
    // All the attachment swaps use burst_at, so the flash, the ring and the shreds take over in
    // the very frame the balloon is largest.
    boom.slots["balloon"].attachment = {{0, "balloon"}, {burst_at, ""}};
    boom.slots["shine"].attachment = {{0, "shine"}, {burst_at, ""}};
    boom.slots["pop"].attachment = {{0, ""}, {burst_at, "pop"}};
    boom.slots["ring"].attachment = {{0, ""}, {burst_at, "ring"}};
    boom.bones["pop"].scale = {{burst_at, 0.3, 0.3}, {burst_at + 4, 1.2, 1.2}, {end - 8, 1.4, 1.4}};
    boom.bones["pop"].rotate = {{burst_at, 0}, {end - 8, 30}};
    boom.slots["pop"].rgba = {
        {0, {1, 1, 1, 1}}, {burst_at + 5, {1, 1, 1, 1}}, {end - 8, {1, 1, 1, 0}}};
    boom.bones["ring"].scale = {{burst_at, 0.4, 0.4}, {end - 10, 1.6, 1.6}};
    boom.slots["ring"].rgba = {{0, {1, 1, 1, 1}}, {end - 10, {1, 1, 1, 0}}};
    for (int i = 0; i < shreds; ++i) {
        const std::string slot = shred_slot(i);
        // The reach cycles through 90, 110 and 130 so that the shreds don't form an even circle.
        // Shred 2 flies 130 units at about 107 degrees: it is near (-31, 99) at frame 15 and, with
        // the drop of 30, near (-38, 94) at frame 28. Four fifths of the way takes 10 frames and
        // the rest 13, so it slows down.
        const double a = i * 2 * M_PI / shreds + 0.3, far = 90 + 20 * (i % 3);
        boom.slots[slot].attachment = {{0, ""}, {burst_at, "shred"}};
        boom.bones[slot].translate = {
            {burst_at, 0, 0},
            {burst_at + 10, far * 0.8 * std::cos(a), far * 0.8 * std::sin(a)},
            {end, far * std::cos(a), far * std::sin(a) - 30}};
        // Odd and even shreds tumble in opposite directions.
        boom.bones[slot].rotate = {{burst_at, i * 45.0}, {end, i * 45.0 + (i % 2 ? 220 : -220)}};
        boom.bones[slot].scale = {{burst_at, 0.5, 0.5}, {burst_at + 6, 1.2, 1.2}, {end, 0.8, 0.8}};
        boom.slots[slot].rgba = {{0, {1, 1, 1, 1}}, {end - 8, {1, 1, 1, 1}}, {end, {1, 1, 1, 0}}};
    }
    boom.bones["string"].translate = {{burst_at, 0, 0}, {end, 0, -70}};
    boom.slots["string"].rgba = {
        {0, {1, 1, 1, 1}}, {burst_at + 6, {1, 1, 1, 1}}, {end, {1, 1, 1, 0}}};
    spec->animations = {std::move(idle), std::move(boom)};
    return spec;
}

// ---- The glow behind the letters ----------------------------------------------------------------

void draw_halo(Canvas& c) {
    draw_glow_disc(c, rgb(0xffffeb), rgb(0xffd966));
}

void draw_star(Canvas& c, Rgb color) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    star_path(cr, r, r, r - 4, (r - 4) * 0.45, 5);
    wa::paint(cr, color, 3);
    wa::circle(cr, r - r * 0.18, r - r * 0.2, r * 0.14);
    wa::fill(cr, white, 0.8);
}

std::shared_ptr<SkeletonSpec> make_glow() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "games/find_woods/glow.json";
    spec->width = 1100;
    spec->height = 520;
    spec->regions = {{"halo", 256, 256, draw_halo},
                     {"fan", 384, 384, [](Canvas& c) { draw_rays(c, 16, rgb(0xfff4b0)); }},
                     {"star_yellow", 56, 56, [](Canvas& c) { draw_star(c, yellow); }},
                     {"star_pink", 56, 56, [](Canvas& c) { draw_star(c, pink); }},
                     {"star_sky", 56, 56, [](Canvas& c) { draw_star(c, sky); }}};
    spec->bones = {{"root"}, {"fan", "root"}, {"halo", "root"}};
    spec->slots = {{"fan", "fan", {1, 1, 1, 0.9}, "fan"}, {"halo", "halo", {}, "halo"}};
    SkinSpec skin{"default", {}};
    // The last two numbers stretch the pictures: the square halo becomes a wide ellipse of 1040 x
    // 460 behind the row of letters.
    skin.attachments["fan"] = {{"fan", "fan", 0, 0, 0, 1, 1, 760, 760}};
    skin.attachments["halo"] = {{"halo", "halo", 0, 0, 0, 1, 1, 1040, 460}};
    AnimationSpec show{"show", {}, {}, {}};
    show.bones["halo"].scale = {{0, 0.1, 0.3}, {22, 1.08, 1.08}, {40, 1, 1}};
    show.slots["halo"].rgba = {{0, {1, 1, 1, 0}}, {12, {1, 1, 1, 1}}};
    // Overshoots and settles at 1 by frame 40, with the turn back at 0. Those are the first values
    // of "idle", so it can follow without a jump.
    show.bones["fan"].scale = {{0, 0, 0}, {28, 1.1, 1.1}, {40, 1, 1}};
    show.bones["fan"].rotate = {{0, -60}, {40, 0}};
    AnimationSpec idle{"idle", {}, {}, {}};
    idle.bones["halo"].scale = {{0, 1, 1}, {60, 1.04, 1.06}, {120, 1, 1}};
    // One step of 16 rays is 360 / 16 = 22.5 degrees, so the fan ends the loop looking as it
    // began. Another ray count needs another angle here.
    idle.bones["fan"].rotate = {{0, 0}, {60, -11.25}, {120, -22.5}};
    // Stars around the row of letters: they pop in one after another and then twinkle.
    const char* const colors[] = {"star_yellow", "star_pink", "star_sky"};
    constexpr int stars = 12;
    for (int i = 0; i < stars; ++i) {
        const std::string name = "star_" + std::to_string(i);
        const double a = i * 2 * M_PI / stars + 0.15;
        // An ellipse rather than a circle, to fit the wide row. With half a star's 28 units added,
        // it stays within 498 by 228 of the middle, inside the 1100 x 520 skeleton.
        const double x = 470 * std::cos(a), y = 200 * std::sin(a);
        spec->bones.push_back({name, "root", x, y});
        const std::string region = colors[i % 3];
        spec->slots.push_back({name, name, {}, region});
        skin.attachments[name] = {{region, region}};
        // Star 0 starts at frame 8 and star 11 at 35.5. The last one stops turning at 49.5, so
        // "show" runs on after the halo and the fan have settled at 40.
        const double t = 8 + i * 2.5;
        show.bones[name].scale = pop_in(t);
        show.bones[name].rotate = {{0, -90}, {t + 14, 0}};
        // Scatters the twinkles: stars 0 to 3 start at 0, 37, 74 and 11. The remainder is at most
        // 99, so the key at k + 20 stays before the closing one at 120.
        const double k = (i * 37) % 100;
        idle.bones[name].scale = {{0, 1, 1},           {k, 1, 1},
                                  {k + 8, 0.55, 0.55}, {k + 16, 1.15, 1.15},
                                  {k + 20, 1, 1},      {120, 1, 1}};
        // A five-pointed outline repeats every 360 / 5 = 72 degrees, so the loop closes in either
        // direction.
        idle.bones[name].rotate = {{0, 0}, {120, i % 2 ? 72.0 : -72.0}};
    }
    // The skin is moved away only now because the loop above still adds a picture for each star.
    spec->skins.push_back(std::move(skin));
    spec->animations = {std::move(show), std::move(idle)};
    return spec;
}

}  // namespace

// Built on the first call and kept; later calls hand out the same read-only spec.
std::shared_ptr<const SkeletonSpec> find_woods_balloons_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_balloons();
    return spec;
}

std::shared_ptr<const SkeletonSpec> find_woods_glow_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_glow();
    return spec;
}

}  // namespace lt::assets
