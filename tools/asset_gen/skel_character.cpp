// The shared character's look: its pictures, bones, slots and skin; the animations come from
// each game's file.

#include <cmath>

#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/character_rig.h"
#include "tools/asset_gen/families.h"

namespace lt::assets {

namespace {

using namespace palette;

// Draws the character's body parts and assembles them into one rig, which character_spec builds
// once and shares. The pictures become regions, which skin attachments place on bones through
// named slots. Several attachments for one slot give the front, side and mirrored views, so
// animations change the view by switching names rather than bones. The animations are gathered
// from other functions at the end. Games may copy the spec and extend it, so its bone, slot and
// region names act as an interface.
const Rgb skin = rgb(0x56cf4f);
const Rgb skin_dark = rgb(0x2a7d36);
const Rgb belly_color = rgb(0xe6f8b8);
const Rgb cheek = rgb(0xff8fb0);

// Setup pose: the bones' places in skeleton units (y up, origin between the feet).
constexpr double shoulder_x = 70, shoulder_y = 62, body_y = 14, face_y = 88;

// Strokes the current path and uses it up, so a caller that also wants a fill must do that first
// with a preserving call. The line cap is left to the caller, since only open lines show it.
void outline(cairo_t* cr, Rgb c, double w) {
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, c);
    cairo_stroke(cr);
}

void draw_body(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), p = 4;
    // The right half runs down and the left half runs back up with mirrored control points. The
    // widest part lies low, near 0.72 of the height, which gives the pear shape.
    cairo_move_to(cr, w / 2, p);
    cairo_curve_to(cr, w - 14, p, w - p, h * 0.42, w - p, h * 0.72);
    cairo_curve_to(cr, w - p, h - p - 2, w * 0.72, h - p, w / 2, h - p);
    cairo_curve_to(cr, w * 0.28, h - p, p, h - p - 2, p, h * 0.72);
    cairo_curve_to(cr, p, h * 0.42, 14, p, w / 2, p);
    cairo_close_path(cr);
    vertical_gradient(cr, 0, h, lighten(skin, 0.38), skin);
    cairo_fill_preserve(cr);
    outline(cr, skin_dark, 5);
    cairo_save(cr);
    // A tilted ellipse for the gleam. The transform is undone before the fill, but the path keeps
    // its shape, because cairo stores points already transformed.
    cairo_translate(cr, w * 0.3, h * 0.24);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 22, 12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_color(cr, white, 0.4);
    cairo_fill(cr);
}

void draw_belly(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0);
    cairo_scale(cr, c.width() / 2.0 - 2, c.height() / 2.0 - 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_color(cr, belly_color);
    cairo_fill(cr);
}

// Layers white, pupil and gleam, in that order. The look value shifts pupil and gleam sideways,
// positive to the right. With r 15 and look 1.5 the pupil has radius 8.4 and the gleam's centre
// lies 1.8 left of the eye's middle.
void eye(cairo_t* cr, double x, double y, double r, double look) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set_color(cr, white);
    cairo_fill_preserve(cr);
    outline(cr, ink, 3);
    cairo_arc(cr, x + look, y + 2, r * 0.56, 0, 2 * M_PI);
    set_color(cr, ink);
    cairo_fill(cr);
    cairo_arc(cr, x + look - r * 0.22, y - r * 0.2, r * 0.2, 0, 2 * M_PI);
    set_color(cr, white);
    cairo_fill(cr);
}

void smile(cairo_t* cr, double x, double y, double r) {
    // Angles grow clockwise with y down, so this span is the lower part of the circle and curves
    // up at both ends.
    cairo_arc(cr, x, y, r, 0.18 * M_PI, 0.82 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, ink, 4);
}

void blush(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 9, 6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_color(cr, cheek, 0.7);
    cairo_fill(cr);
}

// A closed eye: an arc bowed down (resting) or up (laughing).
void closed_eye(cairo_t* cr, double x, double y, double r, bool laughing) {
    // The arc's centre is shifted down for laughing and up for resting, which keeps the visible
    // line close to the height of an open eye.
    if (laughing)
        cairo_arc(cr, x, y + r * 0.5, r, 1.15 * M_PI, 1.85 * M_PI);
    else
        cairo_arc(cr, x, y - r * 0.4, r, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, ink, 4);
}

// Open and Blink differ only in the eyes, so a blink doesn't disturb the mouth. Happy changes both
// eyes and mouth.
enum class Face { Open, Blink, Happy };
void draw_face_front(Canvas& c, Face face) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    // The eyes stand 23 to either side of the middle, at 52 and 98 on the 150 wide picture. The
    // front faces share one size, so swapping them doesn't shift the features.
    for (double x : {w / 2 - 23, w / 2 + 23}) {
        if (face == Face::Open)
            eye(cr, x, 32, 15, 1.5);
        else
            closed_eye(cr, x, 32, 12, face == Face::Happy);
    }
    if (face == Face::Happy) {
        // From 0 to pi is the lower half circle; closing the path draws the straight upper lip.
        cairo_arc(cr, w / 2, 52, 13, 0, M_PI);
        cairo_close_path(cr);
        set_color(cr, rgb(0xb23a4a));
        cairo_fill_preserve(cr);
        outline(cr, ink, 3.5);
        cairo_arc(cr, w / 2, 61, 6, 0, 2 * M_PI);
        set_color(cr, cheek);
        cairo_fill(cr);
    } else {
        smile(cr, w / 2, 50, 12);
    }
    blush(cr, w / 2 - 44, 54);
    blush(cr, w / 2 + 44, 54);
}

// Seen from the side, looking right (mirrored for the left).
void draw_face_side(Canvas& c) {
    cairo_t* cr = c.cr();
    eye(cr, 44, 32, 14, 4);
    // The far eye is squeezed to 0.7 of its width to suggest the head's turn. The scale is still
    // active while the eye is stroked, so its outline narrows at the sides too.
    cairo_save(cr);
    cairo_translate(cr, 76, 32);
    cairo_scale(cr, 0.7, 1);
    eye(cr, 0, 0, 13, 4);
    cairo_restore(cr);
    cairo_arc(cr, 66, 48, 11, 0.1 * M_PI, 0.65 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, ink, 4);
    blush(cr, 30, 54);
}

void draw_back(Canvas& c) {
    cairo_t* cr = c.cr();
    // The spots and the round bump below them use fixed pixels meant for the 120 by 118 picture,
    // so they don't follow a change of its size.
    for (auto [x, y, r] :
         {std::tuple{36.0, 30.0, 10.0}, std::tuple{70.0, 22.0, 8.0}, std::tuple{88.0, 48.0, 11.0},
          std::tuple{52.0, 58.0, 7.0}, std::tuple{28.0, 66.0, 6.0}}) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        set_color(cr, skin_dark, 0.28);
        cairo_fill(cr);
    }
    cairo_arc(cr, 60, 100, 13, 0, 2 * M_PI);
    vertical_gradient(cr, 86, 114, lighten(skin, 0.5), skin);
    cairo_fill_preserve(cr);
    outline(cr, skin_dark, 4);
}

void draw_arm(Canvas& c) {
    cairo_t* cr = c.cr();
    // A corner radius of half the inner width turns the rectangle into a capsule: 32 pixels wide
    // gives 24 inside and radius 12.
    rounded_rect(cr, 4, 4, c.width() - 8, c.height() - 8, (c.width() - 8) / 2.0);
    vertical_gradient(cr, 0, c.height(), lighten(skin, 0.2), skin);
    cairo_fill_preserve(cr);
    outline(cr, skin_dark, 4.5);
}

void draw_foot(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0);
    cairo_scale(cr, c.width() / 2.0 - 4, c.height() / 2.0 - 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restored before the gradient and outline, so the line is equally thick all round instead of
    // stretched with the ellipse.
    cairo_restore(cr);
    vertical_gradient(cr, 0, c.height(), darken(skin, 0.05), darken(skin, 0.3));
    cairo_fill_preserve(cr);
    outline(cr, skin_dark, 4.5);
}

void draw_antenna(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The stalk is drawn first and ends at y 22; the ball reaches down to 28 and hides its end.
    cairo_move_to(cr, w / 2, h);
    cairo_curve_to(cr, w / 2 - 3, h * 0.7, w / 2 + 3, h * 0.45, w / 2, 22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, skin_dark, 6);
    cairo_arc(cr, w / 2, 16, 12, 0, 2 * M_PI);
    vertical_gradient(cr, 4, 28, rgb(0xfff3a0), yellow);
    cairo_fill_preserve(cr);
    outline(cr, rgb(0xc98a00), 3.5);
    cairo_arc(cr, w / 2 - 4, 12, 3.5, 0, 2 * M_PI);
    set_color(cr, white, 0.8);
    cairo_fill(cr);
}

void draw_shadow(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0);
    // Unlike the other ellipses, this one keeps its scale through the fill, because the gradient
    // is defined on the unit circle and must be stretched with it. The opacity falls to zero at
    // the rim, so the shadow has no hard edge.
    cairo_scale(cr, c.width() / 2.0, c.height() / 2.0);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, ink.r, ink.g, ink.b, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.7, ink.r, ink.g, ink.b, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, ink.r, ink.g, ink.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

std::shared_ptr<SkeletonSpec> make_spec() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "character/character_green_1.json";
    spec->width = 260;
    spec->height = 440;
    spec->regions = {
        {"body", 160, 150, draw_body},
        {"belly", 92, 70, draw_belly},
        {"face_front", 150, 76, [](Canvas& c) { draw_face_front(c, Face::Open); }},
        {"face_blink", 150, 76, [](Canvas& c) { draw_face_front(c, Face::Blink); }},
        {"face_happy", 150, 76, [](Canvas& c) { draw_face_front(c, Face::Happy); }},
        {"face_side", 100, 76, draw_face_side},
        {"back", 120, 118, draw_back},
        {"arm", 32, 58, draw_arm},
        {"foot", 56, 32, draw_foot},
        {"antenna", 36, 78, draw_antenna},
        {"shadow", 150, 34, draw_shadow},
    };
    // Parents stand before their children. Face and arms hang from the body and turn with it,
    // while antennae and feet hang from main and need their own keys. The face ends up 14 + 88 =
    // 102 above main.
    spec->bones = {
        {"root"},
        {"main", "root"},
        {"ant_l", "main", -30, body_y + 124, 14},
        {"ant_r", "main", 30, body_y + 124, -14},
        {"foot_l", "main", -30, 8},
        {"foot_r", "main", 30, 8},
        {"body", "main", 0, body_y},
        {"face", "body", 0, face_y},
        {"arm_l", "body", -shoulder_x, shoulder_y, -12},
        {"arm_r", "body", shoulder_x, shoulder_y, 12},
    };
    // The antennae grow from behind the head; the arms hang in front of the body.
    spec->slots = {
        {"shadow", "root", {}, "shadow"},   {"ant_l", "ant_l", {}, "antenna"},
        {"ant_r", "ant_r", {}, "antenna"},  {"foot_l", "foot_l", {}, "foot"},
        {"foot_r", "foot_r", {}, "foot"},   {"body", "body", {}, "body"},
        {"back", "body", {}, ""},           {"belly", "body", {}, "belly"},
        {"face", "face", {}, "face_front"}, {"arm_l", "arm_l", {}, "arm"},
        {"arm_r", "arm_r", {}, "arm"},
    };
    // From here on the name skin means this local skin, not the green colour declared at the top.
    SkinSpec skin{"default", {}};
    skin.attachments["shadow"] = {{"shadow", "shadow", 0, 2}};
    // Pictures are placed by their centre. The antenna is 78 high, so an offset of 36 puts its
    // lower end 3 below the bone, and it swings from its base.
    skin.attachments["ant_l"] = {{"antenna", "antenna", 0, 36}};
    skin.attachments["ant_r"] = {{"antenna", "antenna", 0, 36}};
    skin.attachments["foot_l"] = {{"foot", "foot"}};
    skin.attachments["foot_r"] = {{"foot", "foot"}};
    // Half of the body's 150 pixel height, so its lower edge lies on the bone and squashing keeps
    // it on the ground.
    skin.attachments["body"] = {{"body", "body", 0, 75}};
    skin.attachments["back"] = {{"back", "back", 0, 70}};
    // The side variants reuse the belly picture, moved by 22 toward the view's direction and
    // narrowed to 0.8.
    skin.attachments["belly"] = {{"belly", "belly", 0, 40},
                                 {"belly_right", "belly", 22, 40, 0, 0.8, 1},
                                 {"belly_left", "belly", -22, 40, 0, 0.8, 1}};
    // Left and right share one side picture; the scale of -1 mirrors it for the left.
    skin.attachments["face"] = {{"face_front", "face_front"},
                                {"face_blink", "face_blink"},
                                {"face_happy", "face_happy"},
                                {"face_right", "face_side", 22, 0},
                                {"face_left", "face_side", -22, 0, 0, -1, 1}};
    // The picture's centre hangs 20 below the bone, so the 58 pixel arm runs from 9 above to 49
    // below it and turns near the shoulder.
    skin.attachments["arm_l"] = {{"arm", "arm", 0, -20}};
    skin.attachments["arm_r"] = {{"arm", "arm", 0, -20}};
    spec->skins.push_back(std::move(skin));
    character::add_scooter(*spec);
    // This assigns the list, so it has to come before the loops that append; placed later it would
    // discard their animations.
    spec->animations = character::tracing_animations();
    for (AnimationSpec& a : character::race_animations()) spec->animations.push_back(std::move(a));
    for (AnimationSpec& a : character::platformer_animations())
        spec->animations.push_back(std::move(a));
    for (auto& a : character::assemble_animations()) spec->animations.push_back(std::move(a));
    return spec;
}

}  // namespace

std::shared_ptr<const SkeletonSpec> character_spec() {
    // Built on the first call and then shared, so a user who wants changes has to copy the spec
    // first, as the bath does.
    static const std::shared_ptr<const SkeletonSpec> spec = make_spec();
    return spec;
}

void add_character(AssetPlan& plan) {
    add_skeleton(plan, character_spec());
}

}  // namespace lt::assets
