// The find-the-letter insect: a round beetle seen from the side, facing left, with big eyes, curly
// antennae and six little legs. Its shell ("body_grey") and its rolled-up ball ("body_curled") are
// drawn in white and greys, so the game's tint gives each insect its colour; the spots, the gloss
// and the face keep theirs. It rests in three ways and runs off in four: scurrying, rolled up into
// a ball, flying on its wings, and hopping.

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/asset_gen/find_woods_art.h"
#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets {

namespace {

using namespace palette;
namespace wa = word_art;

const Rgb head_color = rgb(0x34407a), leg_color = rgb(0x2c3766), far_leg_color = rgb(0x1f2750);
// The shell runs from pure white to a light grey, so a tint laid over it shows almost at full
// strength at the top and still keeps some shading below.
const Rgb shell_light = rgb(0xffffff), shell_shade = rgb(0xc3c9d4);
const Rgb mouth_color = rgb(0xffb3c7), antenna_tip = rgb(0xffd23f);

// ---- Pictures (canvas pixels, y down) -----------------------------------------------------------

void shell_path(cairo_t* cr, double w, double h) {
    // Builds the closed shell outline and leaves it as the current path, without filling or
    // stroking it. Both shell pictures call it with the same size, 140 x 104, so the marks are
    // clipped to exactly the shape that was filled. At that size the dome tops out at y = 6 and
    // the belly reaches y = 94, which leaves room for the outline inside the canvas.
    cairo_new_path(cr);
    cairo_move_to(cr, 8, h - 22);
    cairo_curve_to(cr, 6, 22, w * 0.32, 6, w * 0.55, 6);
    cairo_curve_to(cr, w * 0.85, 6, w - 6, 30, w - 8, h - 22);
    cairo_curve_to(cr, w * 0.7, h - 6, w * 0.3, h - 6, 8, h - 22);
    cairo_close_path(cr);
}

// The shell in greys: the game tints it.
void draw_shell(Canvas& c) {
    cairo_t* cr = c.cr();
    shell_path(cr, c.width(), c.height());
    vertical_gradient(cr, 0, c.height(), shell_light, shell_shade);
    // Filling must preserve the path here, because the outline on the next line strokes the same
    // shape; a plain cairo_fill would clear it.
    cairo_fill_preserve(cr);
    wa::outline(cr, 6);
    cairo_new_path(cr);
}

// What lies on the shell untinted: its spots, the seam and the gloss.
void draw_shell_marks(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The clip confines the spots and the seam to the shell. cairo_clip also empties the path, so
    // the shell shape isn't filled again along with the first spot. The restore further down lifts
    // the clip before the gloss is drawn.
    cairo_save(cr);
    shell_path(cr, w, h);
    cairo_clip(cr);
    // Positions are fractions of the picture while radii are plain pixels: {0.3, 0.42, 13} gives a
    // spot of radius 13 centred at about (42, 44).
    for (auto [x, y, r] :
         {std::tuple{0.3, 0.42, 13.0}, std::tuple{0.58, 0.3, 11.0}, std::tuple{0.78, 0.55, 12.0},
          std::tuple{0.5, 0.66, 10.0}, std::tuple{0.16, 0.7, 8.0}}) {
        wa::circle(cr, x * w, y * h, r);
        wa::fill(cr, ink, 0.8);
    }
    cairo_move_to(cr, w * 0.55, 8);
    cairo_curve_to(cr, w * 0.5, h * 0.4, w * 0.52, h * 0.7, w * 0.48, h - 14);
    wa::stroke(cr, ink, 3);
    cairo_restore(cr);
    wa::shine(cr, w * 0.36, h * 0.22, 24, 9, -0.35, 0.75);
    wa::circle(cr, w * 0.6, h * 0.16, 4);
    wa::fill(cr, white, 0.8);
}

void draw_head(Canvas& c) {
    cairo_t* cr = c.cr();
    // In the 76-pixel picture the radius is 33; the 5 pixels left over on each side keep the
    // outline from being cut off at the edge.
    wa::circle(cr, c.width() / 2.0, c.height() / 2.0, c.width() / 2.0 - 5);
    wa::paint(cr, head_color, 6);
    wa::shine(cr, c.width() * 0.62, c.height() * 0.24, 10, 5, 0.4, 0.35);
}

// A big friendly eye looking left: white with a deep blue pupil and a gleam.
void big_eye(cairo_t* cr, double x, double y, double r, double pupil) {
    // The white is 12% taller than it is wide. `pupil` is a fraction of r, not a size in pixels: r
    // = 15 with 0.55 gives 8.25, moved 4.2 left and 1.5 down from the centre to aim the gaze.
    wa::ellipse(cr, x, y, r, r * 1.12);
    wa::paint_flat(cr, white, 3.5);
    wa::eye(cr, x - r * 0.28, y + r * 0.1, r * pupil);
}

// Each value is drawn into a picture of its own, and the animations change expression by swapping
// which one the "face" slot shows.
enum class Face { Open, Blink, Surprised };

void draw_face(Canvas& c, Face face) {
    cairo_t* cr = c.cr();
    // Each row is x, y and radius. The second, smaller eye is drawn later and overlaps the first:
    // the first reaches x = 40, the second starts at x = 35.
    const double eyes[2][3] = {{25, 30, 15}, {47, 26, 12}};
    for (const auto& e : eyes) {
        if (face == Face::Blink) {
            // With y pointing down, angles between 0 and pi trace the lower half of the circle, so
            // the closed lid is a U-shaped curve. For the first eye it has radius 13.5 and its
            // lowest point is at y = 39. cairo_arc draws a line from any existing current point,
            // so the path has to be empty when this runs.
            cairo_arc(cr, e[0], e[1] - e[2] * 0.3, e[2] * 0.9, 0.15 * M_PI, 0.85 * M_PI);
            wa::stroke(cr, white, 4);
        } else {
            // Surprise comes from more white round a smaller pupil: the first eye grows from 15 to
            // 17.25 while its pupil shrinks from 8.25 to about 5.9.
            big_eye(cr, e[0], e[1], face == Face::Surprised ? e[2] * 1.15 : e[2],
                    face == Face::Surprised ? 0.34 : 0.55);
        }
    }
    if (face == Face::Surprised) {
        wa::ellipse(cr, 30, 56, 5, 6);
        wa::fill(cr, mouth_color);
    } else {
        wa::smile(cr, 30, 52, 20, 6, 4);
        cairo_move_to(cr, 20, 52);
        cairo_curve_to(cr, 25, 60, 35, 60, 40, 52);
        wa::stroke(cr, mouth_color, 4);
    }
    wa::cheek(cr, 50, 50, 7);
}

// A curly stalk from the bottom middle up and forward, with a bobble at its tip.
void draw_antenna(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The stalk starts near the bottom middle, which the skin's offset for the antennae places on
    // the bone, so the antenna turns about its root. Moving this point means changing that offset
    // too.
    cairo_move_to(cr, w * 0.6, h - 3);
    cairo_curve_to(cr, w * 0.62, h * 0.55, w * 0.25, h * 0.45, w * 0.3, h * 0.22);
    wa::stroke(cr, leg_color, 5);
    wa::circle(cr, w * 0.3, h * 0.2, 7);
    wa::paint(cr, antenna_tip, 3.5);
}

// A leg hanging from its hip at the top middle, ending in a round foot that points left.
void draw_leg(Canvas& c, Rgb color) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The hip at (w / 2, 5) is the pivot that the skin's leg offset relies on. Near and far legs
    // share this shape and differ only in colour.
    cairo_move_to(cr, w / 2, 5);
    cairo_curve_to(cr, w / 2 + 4, h * 0.4, w / 2 - 2, h * 0.6, w / 2, h - 13);
    wa::tube(cr, color, 8, 3);
    wa::ellipse(cr, w / 2 - 4, h - 9, 9, 6);
    wa::paint(cr, color, 3);
}

void draw_wing(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The wing is filled at 75% opacity, so whatever lies behind shows through, and then the same
    // path is stroked in a solid edge colour.
    wa::ellipse(cr, w / 2, h / 2, w / 2 - 4, h / 2 - 5, 0);
    set_color(cr, rgb(0xd8f3ff), 0.75);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    set_color(cr, rgb(0x6fb8e8));
    cairo_stroke(cr);
    // Three veins fan out from one point at the left end. They bend towards h * v and draw
    // together again at the tip: v = 0.35 ends at 0.38 of the height, v = 0.65 at 0.62. They are
    // stroked together after the loop, so their translucent white doesn't build up where they
    // meet.
    for (double v : {0.35, 0.5, 0.65}) {
        cairo_move_to(cr, 10, h / 2);
        cairo_curve_to(cr, w * 0.4, h * v, w * 0.7, h * v, w - 12, h * (v * 0.8 + 0.1));
    }
    cairo_set_line_width(cr, 2);
    set_color(cr, white, 0.9);
    cairo_stroke(cr);
}

// The insect rolled up: a ball in greys (tinted by the game) with bands and spots, so it reads
// as rolling when it turns.
void draw_ball(Canvas& c) {
    cairo_t* cr = c.cr();
    // The radius is taken from the width alone, so the picture has to be square, as the 110 x 110
    // region is.
    const double r = c.width() / 2.0;
    wa::circle(cr, r, r, r - 5);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    vertical_gradient(cr, 0, 2 * r, shell_light, shell_shade);
    cairo_fill_preserve(cr);
    // Each band starts and ends on the canvas edge, outside the circle, and relies on the clip to
    // trim it. The new path in the loop drops the circle that the preserving fill left behind;
    // otherwise the first stroke would trace it as well.
    for (double k : {-0.55, 0.0, 0.55}) {
        cairo_new_path(cr);
        cairo_move_to(cr, r + k * r - r * 0.3, 0);
        cairo_curve_to(cr, r + k * r + r * 0.25, r * 0.6, r + k * r + r * 0.25, r * 1.4,
                       r + k * r - r * 0.3, 2 * r);
        wa::stroke(cr, ink, 3.5);
    }
    // These coordinates are multiples of the radius, so they run from 0 to 2: 0.55 is x = 30 in a
    // ball 110 wide.
    for (auto [x, y] : {std::pair{0.55, 0.5}, std::pair{1.3, 0.7}, std::pair{0.9, 1.45}})
        wa::circle(cr, x * r, y * r, r * 0.13), wa::fill(cr, ink, 0.8);
    cairo_restore(cr);
    // The bands and spots have used up the path, so the circle is built again. It is outlined
    // after the restore because the clip would cut away the outer half of the line.
    wa::circle(cr, r, r, r - 5);
    wa::outline(cr, 6);
    cairo_new_path(cr);
}

// The gloss is a picture apart from the ball, so it can hang on a bone that doesn't spin and
// escape the tint on the ball's slot.
void draw_ball_shine(Canvas& c) {
    const double r = c.width() / 2.0;
    wa::shine(c.cr(), r * 0.62, r * 0.5, r * 0.3, r * 0.13, -0.6, 0.7);
}

void draw_shadow(Canvas& c) {
    cairo_t* cr = c.cr();
    wa::ellipse(cr, c.width() / 2.0, c.height() / 2.0, c.width() / 2.0 - 2, c.height() / 2.0 - 2);
    wa::fill(cr, ink, 0.22);
}

void draw_dust(Canvas& c) {
    cairo_t* cr = c.cr();
    // One fill covers all three circles, so the overlaps aren't denser than the rest. This relies
    // on wa::circle adding to the current path rather than replacing it.
    for (auto [x, y, r] :
         {std::tuple{0.35, 0.6, 0.3}, std::tuple{0.62, 0.45, 0.34}, std::tuple{0.78, 0.68, 0.2}})
        wa::circle(cr, x * c.width(), y * c.height(), r * c.width());
    set_color(cr, rgb(0xfffaf0), 0.9);
    cairo_fill(cr);
}

// ---- Rig (skeleton units, y up; the origin is the insect's position) ---------------------------

const char* const legs[] = {"leg_1", "leg_2", "leg_3"};
const char* const far_legs[] = {"leg_far_1", "leg_far_2", "leg_far_3"};
// The wings, shadow and dust are left out on purpose: show_body must not switch them on or off
// with the standing insect. A new body part has to be added here, or it stays visible beside the
// ball.
const char* const body_slots[] = {"body_grey", "shell_marks", "head",      "face",
                                  "antenna_1", "antenna_2",   "leg_1",     "leg_2",
                                  "leg_3",     "leg_far_1",   "leg_far_2", "leg_far_3"};

// Attachment keys that show the standing insect's parts, or hide them for the ball.
void show_body(AnimationSpec& a, bool shown, double at = 0) {
    // Turns slot names into attachment names, as several slots share one picture: "antenna_1" and
    // "antenna_2" both show "antenna". Names such as "head" pass through unchanged.
    for (const char* slot : body_slots) {
        std::string name = slot;
        if (name == "body_grey") name = "shell";
        if (name == "face") name = "face_open";
        if (name.rfind("antenna", 0) == 0) name = "antenna";
        // The far legs are tested first because "leg_far_1" also begins with "leg" and would
        // otherwise get the near leg's picture.
        if (name.rfind("leg_far", 0) == 0)
            name = "leg_far";
        else if (name.rfind("leg", 0) == 0)
            name = "leg";
        // Keys are appended, so one animation can call this several times, in order of rising
        // time. An empty name hides the slot.
        a.slots[slot].attachment.push_back({at, shown ? name : ""});
    }
    a.slots["body_curled"].attachment.push_back({at, shown ? "" : "ball"});
    a.slots["curled_shine"].attachment.push_back({at, shown ? "" : "ball_shine"});
}

// Assigns one key at time 0 and discards earlier wing keys, unlike show_body, which appends.
void show_wings(AnimationSpec& a, bool shown) {
    for (const char* slot : {"wing_near", "wing_far"})
        a.slots[slot].attachment = {{0, shown ? "wing" : ""}};
}

// Replaces the whole key list of the face slot, including any key show_body has put there.
void faces(AnimationSpec& a, std::vector<AttachmentKey> keys) {
    a.slots["face"].attachment = std::move(keys);
}

// Keys that swing a bone between `s` and -s degrees every half `period`, for `frames` frames.
void alternate(std::vector<Key>& keys, double period, double s, double frames) {
    // Keys start at +s and flip sign each half period: period 12, s 38 and 24 frames give 38, -38,
    // 38, -38, 38 at 0, 6, 12, 18, 24. When `frames` is a whole number of periods the last key
    // equals the first, so the loop closes without a jump. The 0.01 keeps rounding from losing the
    // final key.
    int n = 0;
    for (double t = 0; t <= frames + 0.01; t += period / 2) keys.push_back({t, n++ % 2 ? -s : s});
}

// Little steps of all six legs, neighbours and the far side in the other phase.
void stepping(AnimationSpec& a, double period, double swing, double frames) {
    for (int i = 0; i < 3; ++i) {
        // Legs 1 and 3 on the near side swing together with leg 2 on the far side, while the other
        // three swing the opposite way.
        const double s = (i % 2 ? -1 : 1) * swing;
        alternate(a.bones[legs[i]].rotate, period, s, frames);
        alternate(a.bones[far_legs[i]].rotate, period, -s, frames);
    }
}

void antenna_wiggle(AnimationSpec& a, double frames, double amount, double lean = 0) {
    for (int i = 0; i < 2; ++i) {
        std::vector<Key>& k = a.bones[i ? "antenna_2" : "antenna_1"].rotate;
        // The second antenna's two middle swings come half a quarter later, so the pair doesn't
        // move in step. For 24 frames the first has keys at 0, 6, 12, 18, 24 and the second at 0,
        // 9, 15, 18, 24. The shift must stay below q to keep the times rising. Both ends rest at
        // `lean`, which closes the loop.
        const double q = frames / 4, shift = i * q / 2;
        k = {{0, lean},
             {q + shift, lean + amount},
             {2 * q + shift, lean - amount * 0.6},
             {3 * q, lean + amount * 0.8},
             {frames, lean}};
    }
}

void dust_puffs(AnimationSpec& a, double frames) {
    for (int i = 0; i < 2; ++i) {
        const std::string slot = i ? "dust_2" : "dust_1";
        // The puffs take turns: over 24 frames dust_1 swells and fades from 0 to 12, dust_2 from
        // 12 to 24. dust_1 shrinks back during the second half, when its alpha is 0 and nobody can
        // see it.
        const double t0 = i * frames / 2;
        a.slots[slot].attachment = {{0, "dust"}};
        a.bones[slot].scale = {
            {0, 0.4, 0.4}, {t0, 0.4, 0.4}, {t0 + frames / 2, 1.3, 1.1}, {frames, 0.4, 0.4}};
        a.slots[slot].rgba = {{0, {1, 1, 1, 0}},
                              {t0, {1, 1, 1, 0.9}},
                              {t0 + frames / 2, {1, 1, 1, 0}},
                              {frames, {1, 1, 1, 0}}};
    }
}

// Everything here is joined by name: skins map a slot's attachment to a region, slots name their
// bone, and animations address bones and slots by the same strings. A rename has to be made in
// each of these lists, in the name arrays above and in the helpers that build names.
std::shared_ptr<SkeletonSpec> make_bugs() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "games/find_woods/bugs.json";
    spec->width = 190;
    spec->height = 155;
    // Pictures that lie over each other or replace each other have equal sizes, such as the shell
    // and its marks or the three faces, so they line up without offsets of their own.
    spec->regions = {
        {"shell", 140, 104, draw_shell},
        {"shell_marks", 140, 104, draw_shell_marks},
        {"head", 76, 76, draw_head},
        {"face_open", 76, 76, [](Canvas& c) { draw_face(c, Face::Open); }},
        {"face_blink", 76, 76, [](Canvas& c) { draw_face(c, Face::Blink); }},
        {"face_surprised", 76, 76, [](Canvas& c) { draw_face(c, Face::Surprised); }},
        {"antenna", 44, 56, draw_antenna},
        {"leg", 30, 44, [](Canvas& c) { draw_leg(c, leg_color); }},
        {"leg_far", 30, 44, [](Canvas& c) { draw_leg(c, far_leg_color); }},
        {"wing", 112, 56, draw_wing},
        {"ball", 110, 110, draw_ball},
        {"ball_shine", 110, 110, draw_ball_shine},
        {"shadow", 160, 30, draw_shadow},
        {"dust", 44, 32, draw_dust},
    };
    // Positions are relative to the parent: the head at (-60, 0) on a body at (0, -6) sits at
    // (-60, -6) from the root. Shadow and dust hang on the root, so they stay on the ground when
    // the body jumps. The ball is beside the body, not under it, so shrinking the body leaves it
    // alone. Its two children share its bounce and squash, but only "curled" is turned.
    spec->bones = {
        {"root"},
        {"shadow", "root", 4, -70},
        {"dust_1", "root", 78, -62},
        {"dust_2", "root", 104, -56},
        {"body", "root", 0, -6},
        {"shell", "body", 14, 12},
        {"head", "body", -60, 0},
        {"antenna_1", "head", -14, 30},
        {"antenna_2", "head", 8, 32},
        {"wing_near", "body", 22, 52, 20},
        {"wing_far", "body", 30, 56, 35},
        {"leg_1", "body", -32, -28},
        {"leg_2", "body", 10, -30},
        {"leg_3", "body", 50, -28},
        {"leg_far_1", "body", -20, -24},
        {"leg_far_2", "body", 22, -26},
        {"leg_far_3", "body", 60, -24},
        {"ball", "root", 0, -16},
        {"curled", "ball"},
        {"curled_light", "ball"},
    };
    // The order is the drawing order, back to front: far legs and far wing before the shell, near
    // wing and legs after it, the face over the head. An empty last field means the slot starts
    // hidden, as the wings, dust and ball do.
    spec->slots = {
        {"shadow", "shadow", {}, "shadow"},
        {"dust_1", "dust_1", {}, ""},
        {"dust_2", "dust_2", {}, ""},
        {"leg_far_1", "leg_far_1", {}, "leg_far"},
        {"leg_far_2", "leg_far_2", {}, "leg_far"},
        {"leg_far_3", "leg_far_3", {}, "leg_far"},
        {"wing_far", "wing_far", {0.85, 0.9, 1, 0.8}, ""},
        {"antenna_2", "antenna_2", {}, "antenna"},
        {"body_grey", "shell", {}, "shell"},
        {"shell_marks", "shell", {}, "shell_marks"},
        {"wing_near", "wing_near", {}, ""},
        {"leg_1", "leg_1", {}, "leg"},
        {"leg_2", "leg_2", {}, "leg"},
        {"leg_3", "leg_3", {}, "leg"},
        {"antenna_1", "antenna_1", {}, "antenna"},
        {"head", "head", {}, "head"},
        {"face", "head", {}, "face_open"},
        {"body_curled", "curled", {}, ""},
        {"curled_shine", "curled_light", {}, ""},
    };
    SkinSpec skin{"default", {}};
    skin.attachments["shadow"] = {{"shadow", "shadow"}};
    for (const char* d : {"dust_1", "dust_2"}) skin.attachments[d] = {{"dust", "dust"}};
    skin.attachments["body_grey"] = {{"shell", "shell"}};
    skin.attachments["shell_marks"] = {{"shell_marks", "shell_marks"}};
    skin.attachments["head"] = {{"head", "head"}};
    // The three faces share one offset, so swapping them doesn't shift the eyes.
    skin.attachments["face"] = {{"face_open", "face_open", -4, 0},
                                {"face_blink", "face_blink", -4, 0},
                                {"face_surprised", "face_surprised", -4, 0}};
    for (const char* a : {"antenna_1", "antenna_2"})
        skin.attachments[a] = {{"antenna", "antenna", -4, 24}};
    // The hip is drawn 17 above the middle of the 44-high picture, so moving the picture down by
    // 18 brings the hip to within one unit of the bone, and the leg swings from there.
    for (const char* leg : legs) skin.attachments[leg] = {{"leg", "leg", 0, -18}};
    for (const char* leg : far_legs) skin.attachments[leg] = {{"leg_far", "leg_far", 0, -18}};
    // The veins meet 46 left of the wing picture's middle; the shift of 44 puts that point next to
    // the bone, so the wing flaps from its root.
    for (const char* w : {"wing_near", "wing_far"}) skin.attachments[w] = {{"wing", "wing", 44, 0}};
    skin.attachments["body_curled"] = {{"ball", "ball"}};
    skin.attachments["curled_shine"] = {{"ball_shine", "ball_shine"}};
    spec->skins.push_back(std::move(skin));

    // Resting: breathing, antennae swaying, a blink now and then.
    AnimationSpec idle_1{"idle_1", {}, {}, {}};
    // The first and last keys match here and in the other resting animations, so each can repeat
    // or give way to another without a jump.
    idle_1.bones["body"].scale = {{0, 1, 1}, {36, 0.98, 1.04}, {72, 1, 1}};
    idle_1.bones["head"].rotate = {{0, 0}, {36, -5}, {72, 0}};
    antenna_wiggle(idle_1, 72, 10);
    // The period equals the animation's length, so the legs make one slow sway of 3 degrees rather
    // than steps.
    stepping(idle_1, 72, 3, 72);
    faces(idle_1, {{0, "face_open"}, {56, "face_blink"}, {62, "face_open"}});

    // Resting: it looks round and waves a front leg.
    AnimationSpec idle_2{"idle_2", {}, {}, {}};
    idle_2.bones["head"].rotate = {{0, 0}, {18, 9}, {44, 9}, {60, -6}, {90, 0}};
    // A negative angle swings a hanging leg to the left, the way the insect faces. The leg lifts
    // to about -75, dips to -50 between waves and is down again by frame 68.
    idle_2.bones["leg_1"].rotate = {{0, 0},    {14, -75}, {24, -50}, {34, -78},
                                    {44, -50}, {54, -75}, {68, 0},   {90, 0}};
    idle_2.bones["body"].rotate = {{0, 0}, {14, -4}, {60, -4}, {72, 0}, {90, 0}};
    antenna_wiggle(idle_2, 90, 14);
    faces(idle_2, {{0, "face_open"}, {76, "face_blink"}, {82, "face_open"}});

    // Resting: two happy hops on the spot.
    AnimationSpec idle_3{"idle_3", {}, {}, {}};
    // Each hop occupies 40 frames and its last key falls at t + 38, before the next hop's first,
    // so the appended times keep rising. The shadow is smallest at t + 18, just when the body is
    // highest.
    for (double t : {0.0, 40.0}) {
        auto& tr = idle_3.bones["body"].translate;
        auto& sc = idle_3.bones["body"].scale;
        tr.insert(tr.end(), {{t, 0, 0},
                             {t + 8, 0, -5},
                             {t + 18, 0, 26},
                             {t + 28, 0, 0},
                             {t + 32, 0, -3},
                             {t + 38, 0, 0}});
        sc.insert(sc.end(), {{t, 1, 1},
                             {t + 8, 1.08, 0.9},
                             {t + 16, 0.95, 1.07},
                             {t + 28, 1.08, 0.92},
                             {t + 36, 1, 1}});
        auto& sh = idle_3.bones["shadow"].scale;
        sh.insert(sh.end(), {{t, 1, 1}, {t + 18, 0.75, 0.75}, {t + 28, 1, 1}});
    }
    // Holds the body at rest up to frame 80, the length the antennae are keyed for.
    idle_3.bones["body"].translate.push_back({80, 0, 0});
    antenna_wiggle(idle_3, 80, 18);
    faces(idle_3, {{0, "face_open"},
                   {14, "face_blink"},
                   {30, "face_open"},
                   {54, "face_blink"},
                   {70, "face_open"}});

    // Startled: a jump with wide eyes, then it scurries.
    AnimationSpec action_1{"action_1", {}, {}, {}};
    action_1.bones["body"].translate = {{0, 0, 0}, {6, 0, 30}, {12, 0, 0}, {16, 0, -4}, {20, 0, 0}};
    action_1.bones["body"].scale = {{0, 1, 1}, {4, 0.92, 1.1}, {12, 1.08, 0.92}, {20, 1, 1}};
    action_1.bones["antenna_1"].rotate = {{0, 0}, {6, 25}, {20, -20}};
    action_1.bones["antenna_2"].rotate = {{0, 0}, {6, 20}, {20, -24}};
    for (const char* leg : legs) action_1.bones[leg].rotate = {{0, 0}, {6, 25}, {14, -10}, {20, 0}};
    faces(action_1, {{0, "face_surprised"}, {16, "face_open"}});
    AnimationSpec action{"action", {}, {}, {}};
    // Two full step cycles fit into the 24 frames. The body bobs up at 3, 9, 15 and 21, halfway
    // between the leg keys, when the legs pass each other.
    stepping(action, 12, 38, 24);
    // Only the height is keyed, as in the other ways of running off; the x value stays 0, so the
    // travel across the scene has to come from whoever moves the insect.
    action.bones["body"].translate = {{0, 0, 0},  {3, 0, 6},  {6, 0, 0},  {9, 0, 6}, {12, 0, 0},
                                      {15, 0, 6}, {18, 0, 0}, {21, 0, 6}, {24, 0, 0}};
    // Two equal keys hold a steady tilt; a positive angle lowers the head, which is on the left.
    action.bones["body"].rotate = {{0, 6}, {24, 6}};
    antenna_wiggle(action, 24, 8, -28);
    dust_puffs(action, 24);
    faces(action, {{0, "face_open"}});

    // It curls up into a ball, then rolls away.
    AnimationSpec action_3{"action_3", {}, {}, {}};
    action_3.bones["body"].scale = {{0, 1, 1}, {6, 0.85, 0.85}, {10, 0.4, 0.4}};
    action_3.bones["body"].translate = {{0, 0, 0}, {10, 0, -14}};
    faces(action_3, {{0, "face_surprised"}});
    // At frame 10 the body has shrunk to 0.4 and is swapped for the ball, which is at 0.3. The
    // ball then swells to 1.12 and settles at 1, so the swap happens while both are small.
    show_body(action_3, true);
    show_body(action_3, false, 10);
    action_3.bones["ball"].scale = {{0, 0.2, 0.2}, {10, 0.3, 0.3}, {14, 1.12, 1.12}, {18, 1, 1}};
    action_3.bones["curled"].rotate = {{0, 0}, {10, 0}, {18, 80}};
    AnimationSpec action_4{"action_4", {}, {}, {}};
    show_body(action_4, false);
    // Starts at the 80 degrees where curling up ended and makes one full turn: 440 is the same
    // pose as 80, so the loop is seamless. Rising angles turn the ball anticlockwise, as it must
    // to roll left.
    action_4.bones["curled"].rotate = {{0, 80}, {4, 170}, {8, 260}, {12, 350}, {16, 440}};
    action_4.bones["ball"].translate = {{0, 0, 0}, {4, 0, 4}, {8, 0, 0}, {12, 0, 4}, {16, 0, 0}};
    dust_puffs(action_4, 16);

    // Its wings come out and it flies off.
    AnimationSpec action_5{"action_5", {}, {}, {}};
    show_wings(action_5, true);
    action_5.bones["wing_near"].rotate = {{0, -40},  {6, 10},  {9, -20}, {12, 10},
                                          {15, -20}, {18, 10}, {20, -10}};
    action_5.bones["wing_far"].rotate = {{0, -30},  {6, 15},  {9, -15}, {12, 15},
                                         {15, -15}, {18, 15}, {20, -5}};
    action_5.bones["wing_near"].scale = {{0, 0.2, 0.2}, {8, 1, 1}};
    action_5.bones["wing_far"].scale = {{0, 0.2, 0.2}, {8, 1, 1}};
    // The take-off ends at height 34, tilt 8 and shadow scale 0.6, the values the flying loop
    // starts with. Change one side and the other has to follow.
    action_5.bones["body"].translate = {{0, 0, 0}, {6, 0, -4}, {20, 0, 34}};
    action_5.bones["body"].rotate = {{0, 0}, {20, 8}};
    action_5.bones["shadow"].scale = {{0, 1, 1}, {20, 0.6, 0.6}};
    faces(action_5, {{0, "face_surprised"}, {14, "face_open"}});
    AnimationSpec action_6{"action_6", {}, {}, {}};
    show_wings(action_6, true);
    // The wings beat twice in the 8 frames while the body rises and sinks once.
    action_6.bones["wing_near"].rotate = {{0, 12}, {2, -22}, {4, 12}, {6, -22}, {8, 12}};
    action_6.bones["wing_far"].rotate = {{0, 16}, {2, -16}, {4, 16}, {6, -16}, {8, 16}};
    action_6.bones["body"].translate = {{0, 0, 34}, {4, 0, 40}, {8, 0, 34}};
    action_6.bones["body"].rotate = {{0, 8}, {8, 8}};
    action_6.bones["shadow"].scale = {{0, 0.6, 0.6}, {8, 0.6, 0.6}};
    for (const char* leg : legs) action_6.bones[leg].rotate = {{0, 20}, {4, 30}, {8, 20}};
    antenna_wiggle(action_6, 8, 10, -20);
    faces(action_6, {{0, "face_open"}});

    // It crouches, springs, and hops away.
    AnimationSpec action_7{"action_7", {}, {}, {}};
    // The crouch is deepest at frame 8, wide, flat and 8 lower; the stretch at 14 comes during the
    // rise to 22.
    action_7.bones["body"].scale = {{0, 1, 1}, {8, 1.16, 0.8}, {14, 0.9, 1.15}, {16, 1, 1}};
    action_7.bones["body"].translate = {{0, 0, 0}, {8, 0, -8}, {16, 0, 22}};
    for (const char* leg : legs) action_7.bones[leg].rotate = {{0, 0}, {8, -30}, {16, 35}};
    faces(action_7, {{0, "face_surprised"}, {12, "face_open"}});
    AnimationSpec action_8{"action_8", {}, {}, {}};
    // One hop takes 12 frames: squashed on the ground at t, highest at t + 6, and back down at the
    // next hop's first key.
    for (double t : {0.0, 12.0}) {
        auto& tr = action_8.bones["body"].translate;
        auto& sc = action_8.bones["body"].scale;
        auto& sh = action_8.bones["shadow"].scale;
        tr.insert(tr.end(), {{t, 0, 0}, {t + 6, 0, 40}});
        sc.insert(sc.end(), {{t, 1.1, 0.9}, {t + 3, 0.94, 1.08}, {t + 9, 1, 1}});
        sh.insert(sh.end(), {{t, 1, 1}, {t + 6, 0.6, 0.6}});
        for (const char* leg : legs)
            action_8.bones[leg].rotate.insert(action_8.bones[leg].rotate.end(),
                                              {{t, 30}, {t + 6, -25}});
    }
    // The second hop has no successor to land it, so these keys at 24 repeat the pose of frame 0
    // and close the loop. They must follow the hops, since keys are appended in time order.
    action_8.bones["body"].translate.push_back({24, 0, 0});
    action_8.bones["body"].scale.push_back({24, 1.1, 0.9});
    action_8.bones["shadow"].scale.push_back({24, 1, 1});
    for (const char* leg : legs) action_8.bones[leg].rotate.push_back({24, 30});
    antenna_wiggle(action_8, 24, 16, -10);
    faces(action_8, {{0, "face_open"}});

    // The locals are moved from, so their keys have to be complete by now. The scurrying loop is
    // named "action", without a number, and there is no "action_2".
    spec->animations = {std::move(idle_1),   std::move(idle_2),   std::move(idle_3),
                        std::move(action_1), std::move(action),   std::move(action_3),
                        std::move(action_4), std::move(action_5), std::move(action_6),
                        std::move(action_7), std::move(action_8)};
    return spec;
}

}  // namespace

std::shared_ptr<const SkeletonSpec> find_woods_bugs_spec() {
    // Built on the first call and shared by later ones; C++ guarantees that a static local is
    // initialised once even if several threads arrive together. Callers get a const spec, as they
    // all hold the same object.
    static const std::shared_ptr<const SkeletonSpec> spec = make_bugs();
    return spec;
}

}  // namespace lt::assets
