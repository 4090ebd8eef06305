// The tracing game's character "character/character_green_1.json": a small round green creature
// with antennae, big eyes and stubby arms. Its origin is between its feet, where it stands on the
// stroke. It walks facing the four ways the strokes ask for, rests, jumps onto and between the
// strokes, and comes back close up at the end, large and waving.

#include <cmath>

#include "tools/asset_gen/tracing_art.h"

namespace lt::assets {

namespace {

using namespace palette;

const Rgb skin = rgb(0x56cf4f);
const Rgb skin_dark = rgb(0x2a7d36);
const Rgb belly_color = rgb(0xe6f8b8);
const Rgb cheek = rgb(0xff8fb0);

// Setup pose: the bones' places in skeleton units (y up, origin between the feet).
constexpr double shoulder_x = 70, shoulder_y = 62, body_y = 14, face_y = 88;
// The close-up: larger, the feet below the screen's bottom edge.
constexpr double close_scale = 2.4, close_y = -200;

void outline(cairo_t* cr, Rgb c, double w) {
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, c);
    cairo_stroke(cr);
}

void draw_body(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), p = 4;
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
    if (laughing)
        cairo_arc(cr, x, y + r * 0.5, r, 1.15 * M_PI, 1.85 * M_PI);
    else
        cairo_arc(cr, x, y - r * 0.4, r, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, ink, 4);
}

enum class Face { Open, Blink, Happy };
void draw_face_front(Canvas& c, Face face) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    for (double x : {w / 2 - 23, w / 2 + 23}) {
        if (face == Face::Open)
            eye(cr, x, 32, 15, 1.5);
        else
            closed_eye(cr, x, 32, 12, face == Face::Happy);
    }
    if (face == Face::Happy) {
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
    cairo_restore(cr);
    vertical_gradient(cr, 0, c.height(), darken(skin, 0.05), darken(skin, 0.3));
    cairo_fill_preserve(cr);
    outline(cr, skin_dark, 4.5);
}

void draw_antenna(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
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

// Which way the character faces; it picks the face, belly and arms shown.
enum class View { Front, Right, Left, Back };

// Builds the keys of one animation.
class Anim {
public:
    explicit Anim(std::string name) : a_{std::move(name), {}, {}, {}} {}
    Anim& rotate(const std::string& bone, std::vector<Key> keys) {
        a_.bones[bone].rotate = std::move(keys);
        return *this;
    }
    Anim& move(const std::string& bone, std::vector<Key> keys) {
        a_.bones[bone].translate = std::move(keys);
        return *this;
    }
    Anim& scale(const std::string& bone, std::vector<Key> keys) {
        a_.bones[bone].scale = std::move(keys);
        return *this;
    }
    Anim& show(const std::string& slot, std::vector<AttachmentKey> keys) {
        a_.slots[slot].attachment = std::move(keys);
        return *this;
    }
    Anim& alpha(const std::string& slot, std::vector<std::pair<double, double>> keys) {
        for (auto [f, a] : keys) a_.slots[slot].rgba.push_back({f, {1, 1, 1, a}});
        return *this;
    }
    // The face, belly, back and arms of a view, from frame 0.
    Anim& view(View v, const std::string& face = "") {
        const bool front = v == View::Front, back = v == View::Back;
        const std::string f = !face.empty()      ? face
                              : front            ? "face_front"
                              : v == View::Right ? "face_right"
                              : v == View::Left  ? "face_left"
                                                 : "";
        show("face", {{0, f}});
        show("belly", {{0, front              ? "belly"
                           : back             ? ""
                           : v == View::Right ? "belly_right"
                                              : "belly_left"}});
        show("back", {{0, back ? "back" : ""}});
        // From the side only the near arm shows, moved to the middle of the body.
        show("arm_l", {{0, v == View::Right ? "" : "arm"}});
        show("arm_r", {{0, v == View::Left ? "" : "arm"}});
        return *this;
    }
    AnimationSpec done() { return std::move(a_); }

private:
    AnimationSpec a_;
};

// Breathing and swaying antennae over `len` frames, the base of every rest.
Anim rest(const std::string& name, double len, View v) {
    Anim a(name);
    a.view(v)
        .scale("body", {{0, 1, 1}, {len / 2, 1.035, 0.965}, {len, 1, 1}})
        .rotate("ant_l", {{0, 0}, {len / 2, 7}, {len, 0}})
        .rotate("ant_r", {{0, 0}, {len / 2, -7}, {len, 0}});
    if (v == View::Front)
        a.show("face",
               {{0, "face_front"}, {len * 0.7, "face_blink"}, {len * 0.7 + 5, "face_front"}});
    if (v == View::Right || v == View::Left) {
        const double s = v == View::Right ? 1 : -1;
        a.move(v == View::Right ? "arm_r" : "arm_l", {{0, -s * 55, 0}, {len, -s * 55, 0}})
            .move("foot_l", {{0, 22, 0}, {len, 22, 0}})
            .move("foot_r", {{0, -22, 0}, {len, -22, 0}})
            .rotate("ant_l", {{0, 10 * s}, {len / 2, 16 * s}, {len, 10 * s}})
            .rotate("ant_r", {{0, 10 * s}, {len / 2, 4 * s}, {len, 10 * s}});
    } else {
        a.rotate("arm_l", {{0, 0}, {len / 2, -6}, {len, 0}})
            .rotate("arm_r", {{0, 0}, {len / 2, 6}, {len, 0}});
    }
    return a;
}

constexpr double step = 36;  // frames of a walk cycle: two steps

// Walking toward the viewer or away: feet lift in turn, the body bobs, the arms swing.
Anim walk_straight(const std::string& name, View v) {
    const double q = step / 4;
    Anim a(name);
    a.view(v)
        .move("body", {{0, 0, 0}, {q, 0, 7}, {2 * q, 0, 0}, {3 * q, 0, 7}, {step, 0, 0}})
        .scale("body", {{0, 1.03, 0.97},
                        {q, 0.98, 1.03},
                        {2 * q, 1.03, 0.97},
                        {3 * q, 0.98, 1.03},
                        {step, 1.03, 0.97}})
        .rotate("body", {{0, 0}, {q, 3}, {2 * q, 0}, {3 * q, -3}, {step, 0}})
        .move("foot_l", {{0, 0, 0}, {q, 0, 13}, {2 * q, 0, 0}, {step, 0, 0}})
        .move("foot_r", {{0, 0, 0}, {2 * q, 0, 0}, {3 * q, 0, 13}, {step, 0, 0}})
        .rotate("arm_l", {{0, 0}, {q, 18}, {2 * q, 0}, {3 * q, -22}, {step, 0}})
        .rotate("arm_r", {{0, 0}, {q, 22}, {2 * q, 0}, {3 * q, -18}, {step, 0}})
        .rotate("ant_l", {{0, 0}, {q, -9}, {2 * q, 0}, {3 * q, 9}, {step, 0}})
        .rotate("ant_r", {{0, 0}, {q, -9}, {2 * q, 0}, {3 * q, 9}, {step, 0}});
    return a;
}

// Walking sideways (s = 1 right, -1 left): the feet step forward in turn, the body leans in.
Anim walk_side(const std::string& name, View v, double s) {
    const double q = step / 4, d = 17;
    const std::string arm = s > 0 ? "arm_r" : "arm_l";
    Anim a(name);
    a.view(v)
        .move("body", {{0, 0, 0}, {q, 0, 7}, {2 * q, 0, 0}, {3 * q, 0, 7}, {step, 0, 0}})
        .rotate("body",
                {{0, -5 * s}, {q, -7 * s}, {2 * q, -5 * s}, {3 * q, -7 * s}, {step, -5 * s}})
        .move(arm, {{0, -s * 55, 0}, {step, -s * 55, 0}})
        .rotate(arm, {{0, -35 * s}, {2 * q, 35 * s}, {step, -35 * s}})
        // Each foot lifts while it swings forward and slides back on the ground.
        .move("foot_l", {{0, 30 - s * d, 0},
                         {q, 30, 13},
                         {2 * q, 30 + s * d, 0},
                         {3 * q, 30, 0},
                         {step, 30 - s * d, 0}})
        .move("foot_r", {{0, -30 + s * d, 0},
                         {q, -30, 0},
                         {2 * q, -30 - s * d, 0},
                         {3 * q, -30, 13},
                         {step, -30 + s * d, 0}})
        .rotate("ant_l",
                {{0, 12 * s}, {q, 18 * s}, {2 * q, 12 * s}, {3 * q, 18 * s}, {step, 12 * s}})
        .rotate("ant_r",
                {{0, 12 * s}, {q, 6 * s}, {2 * q, 12 * s}, {3 * q, 6 * s}, {step, 12 * s}});
    return a;
}

// Arms up (a jump or a fall) and back down.
std::vector<Key> arm_keys(double sign, std::vector<std::pair<double, double>> frames_and_angles) {
    std::vector<Key> keys;
    for (auto [f, angle] : frames_and_angles) keys.push_back({f, sign * angle});
    return keys;
}

std::vector<AnimationSpec> animations() {
    std::vector<AnimationSpec> out;
    out.push_back(rest("idle1", 60, View::Front).done());
    out.push_back(rest("idle_right", 60, View::Right).done());
    out.push_back(rest("idle_left", 60, View::Left).done());
    out.push_back(rest("idle_back", 60, View::Back).done());
    out.push_back(walk_straight("action_go_full_face", View::Front).done());
    out.push_back(walk_straight("action_go_back", View::Back).done());
    out.push_back(walk_side("action_go", View::Right, 1).done());
    out.push_back(walk_side("action_go_left", View::Left, -1).done());

    // The drop-in: shown from frame 15; it falls arms up and lands around frame 35.
    out.push_back(
        Anim("action_jump_down")
            .view(View::Front, "face_happy")
            .show("face", {{0, "face_happy"}, {38, "face_front"}})
            .scale("body",
                   {{0, 0.9, 1.12}, {32, 0.9, 1.12}, {36, 1.22, 0.8}, {40, 0.96, 1.05}, {45, 1, 1}})
            .rotate("arm_l", arm_keys(-1, {{0, 150}, {32, 150}, {37, 45}, {45, 0}}))
            .rotate("arm_r", arm_keys(1, {{0, 150}, {32, 150}, {37, 45}, {45, 0}}))
            .move("foot_l", {{0, 0, -6}, {32, 0, -6}, {36, 0, 0}})
            .move("foot_r", {{0, 0, -6}, {32, 0, -6}, {36, 0, 0}})
            .rotate("ant_l", {{0, 22}, {34, 22}, {38, -12}, {45, 0}})
            .rotate("ant_r", {{0, -22}, {34, -22}, {38, 12}, {45, 0}})
            .alpha("shadow", {{0, 0}, {30, 0}, {36, 1}})
            .done());
    // Onto the letter: a crouch, the leap (the game moves it from frame 15), landing at 25.
    out.push_back(
        Anim("action_jump_on_letter")
            .view(View::Front)
            .show("face", {{0, "face_front"}, {12, "face_happy"}, {34, "face_front"}})
            .scale("body", {{0, 1, 1},
                            {10, 1.18, 0.82},
                            {15, 0.88, 1.15},
                            {24, 0.9, 1.12},
                            {27, 1.2, 0.82},
                            {32, 0.96, 1.05},
                            {40, 1, 1}})
            .move("main", {{0, 0, 0}, {14, 0, 0}, {19, 0, 90}, {24, 0, 0}, {40, 0, 0}})
            .rotate("arm_l",
                    arm_keys(-1, {{0, 0}, {10, -30}, {15, 150}, {24, 150}, {30, 40}, {40, 0}}))
            .rotate("arm_r",
                    arm_keys(1, {{0, 0}, {10, -30}, {15, 150}, {24, 150}, {30, 40}, {40, 0}}))
            .rotate("ant_l", {{0, 0}, {15, -15}, {24, 20}, {30, -8}, {40, 0}})
            .rotate("ant_r", {{0, 0}, {15, 15}, {24, -20}, {30, 8}, {40, 0}})
            .alpha("shadow", {{0, 1}, {14, 1}, {19, 0.35}, {24, 1}})
            .done());
    // Off the end of a stroke: a crouch and a leap out of sight above.
    out.push_back(
        Anim("action_jump_up_2")
            .view(View::Front)
            .show("face", {{0, "face_front"}, {6, "face_happy"}})
            .scale("body", {{0, 1, 1}, {7, 1.18, 0.82}, {11, 0.85, 1.2}, {30, 0.9, 1.1}})
            .move("main", {{0, 0, 0}, {8, 0, 0}, {14, 0, 220}, {20, 0, 620}, {26, 0, 1300}})
            .rotate("arm_l", arm_keys(-1, {{0, 0}, {7, -30}, {11, 150}, {30, 150}}))
            .rotate("arm_r", arm_keys(1, {{0, 0}, {7, -30}, {11, 150}, {30, 150}}))
            .rotate("ant_l", {{0, 0}, {11, -18}, {20, -10}})
            .rotate("ant_r", {{0, 0}, {11, 18}, {20, 10}})
            .alpha("shadow", {{0, 1}, {8, 1}, {14, 0}, {30, 0}})
            .done());
    // Down onto the start of the next stroke from above, landing at frame 10.
    out.push_back(
        Anim("action_jump_down_2")
            .view(View::Front)
            .show("face", {{0, "face_happy"}, {18, "face_front"}})
            .move("main", {{0, 0, 1300}, {6, 0, 420}, {10, 0, 0}})
            .scale("body",
                   {{0, 0.9, 1.12}, {10, 0.9, 1.12}, {13, 1.22, 0.8}, {18, 0.96, 1.05}, {30, 1, 1}})
            .rotate("arm_l", arm_keys(-1, {{0, 150}, {10, 150}, {16, 40}, {30, 0}}))
            .rotate("arm_r", arm_keys(1, {{0, 150}, {10, 150}, {16, 40}, {30, 0}}))
            .rotate("ant_l", {{0, 20}, {10, 20}, {14, -10}, {30, 0}})
            .rotate("ant_r", {{0, -20}, {10, -20}, {14, 10}, {30, 0}})
            .alpha("shadow", {{0, 0}, {6, 0.3}, {10, 1}})
            .done());

    // The close-up: large, rising from below the screen, waving, then sinking away.
    const std::vector<Key> big = {{0, close_scale, close_scale}};
    out.push_back(
        Anim("action_close_up_1")
            .view(View::Front)
            .show("face", {{0, "face_happy"}, {28, "face_front"}})
            .scale("main", big)
            .move("main", {{0, 0, -1100},
                           {14, 0, close_y + 40},
                           {19, 0, close_y - 25},
                           {24, 0, close_y},
                           {50, 0, close_y}})
            .scale("body", {{0, 0.92, 1.08}, {14, 0.95, 1.06}, {20, 1.04, 0.96}, {26, 1, 1}})
            .rotate("arm_r", {{0, 0}, {24, 130}, {30, 160}, {36, 120}, {42, 160}, {50, 140}})
            .rotate("arm_l", {{0, 0}, {24, -20}, {50, -20}})
            .rotate("ant_l", {{0, -20}, {14, 15}, {20, -8}, {26, 0}})
            .rotate("ant_r", {{0, 20}, {14, -15}, {20, 8}, {26, 0}})
            .alpha("shadow", {{0, 0}})
            .done());
    out.push_back(
        Anim("idle9")
            .view(View::Front)
            .show("face", {{0, "face_front"},
                           {30, "face_blink"},
                           {35, "face_front"},
                           {58, "face_happy"},
                           {84, "face_front"}})
            .scale("main", big)
            .move("main", {{0, 0, close_y}, {90, 0, close_y}})
            .scale("body", {{0, 1, 1}, {22, 1.03, 0.97}, {45, 1, 1}, {68, 1.03, 0.97}, {90, 1, 1}})
            .rotate("arm_r",
                    {{0, 140}, {15, 165}, {30, 125}, {45, 165}, {60, 125}, {75, 160}, {90, 140}})
            .rotate("arm_l", {{0, -20}, {45, -28}, {90, -20}})
            .rotate("ant_l", {{0, 0}, {22, 8}, {45, 0}, {68, 8}, {90, 0}})
            .rotate("ant_r", {{0, 0}, {22, -8}, {45, 0}, {68, -8}, {90, 0}})
            .alpha("shadow", {{0, 0}})
            .done());
    out.push_back(Anim("action_close_up_2")
                      .view(View::Front, "face_happy")
                      .scale("main", big)
                      .move("main", {{0, 0, close_y}, {8, 0, close_y + 30}, {30, 0, -1100}})
                      .rotate("arm_r", {{0, 140}, {6, 170}, {12, 120}, {18, 165}, {30, 150}})
                      .rotate("arm_l", {{0, -20}, {30, -20}})
                      .rotate("ant_l", {{0, 0}, {8, -10}, {30, 20}})
                      .rotate("ant_r", {{0, 0}, {8, 10}, {30, -20}})
                      .alpha("shadow", {{0, 0}})
                      .done());
    return out;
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
    SkinSpec skin{"default", {}};
    skin.attachments["shadow"] = {{"shadow", "shadow", 0, 2}};
    skin.attachments["ant_l"] = {{"antenna", "antenna", 0, 36}};
    skin.attachments["ant_r"] = {{"antenna", "antenna", 0, 36}};
    skin.attachments["foot_l"] = {{"foot", "foot"}};
    skin.attachments["foot_r"] = {{"foot", "foot"}};
    skin.attachments["body"] = {{"body", "body", 0, 75}};
    skin.attachments["back"] = {{"back", "back", 0, 70}};
    skin.attachments["belly"] = {{"belly", "belly", 0, 40},
                                 {"belly_right", "belly", 22, 40, 0, 0.8, 1},
                                 {"belly_left", "belly", -22, 40, 0, 0.8, 1}};
    skin.attachments["face"] = {{"face_front", "face_front"},
                                {"face_blink", "face_blink"},
                                {"face_happy", "face_happy"},
                                {"face_right", "face_side", 22, 0},
                                {"face_left", "face_side", -22, 0, 0, -1, 1}};
    skin.attachments["arm_l"] = {{"arm", "arm", 0, -20}};
    skin.attachments["arm_r"] = {{"arm", "arm", 0, -20}};
    spec->skins.push_back(std::move(skin));
    spec->animations = animations();
    return spec;
}

}  // namespace

std::shared_ptr<const SkeletonSpec> tracing_character_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_spec();
    return spec;
}

void add_tracing_character(AssetPlan& plan) {
    add_skeleton(plan, tracing_character_spec());
}

}  // namespace lt::assets
