// The bridge game's skeletons: the plank (a wooden block whose slot "letter" takes the letter
// picture at run time) and the wish bubble (whose slot "wish" takes the word's picture).

#include <cmath>

#include "tools/asset_gen/bridge_art.h"
#include "tools/asset_gen/effect_kit.h"

namespace lt::assets {

namespace {

using namespace palette;

// Builds the plank and the thought bubble as skeleton descriptions and registers them with the
// asset plan. The drawing functions become region callbacks, and the make functions tie those
// pictures to bones, slots and keys by name. Each spec is built once behind a getter, so
// registration and previews use the same object. The plank's animations are cut to follow one
// another: the pose that ends one is the pose that starts the next.
const Rgb wood = rgb(0xe0a25e), wood_dark = rgb(0x7a4a22);

// A wooden block with rounded corners, grain lines and two nails.
void draw_plank(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The 3 pixel inset leaves room for the outer half of the 5 pixel outline.
    rounded_rect(cr, 3, 3, w - 6, h - 6, 12);
    vertical_gradient(cr, 0, h, lighten(wood, 0.3), wood);
    cairo_fill_preserve(cr);
    stroke_ink(cr, wood_dark, 5);
    rounded_rect(cr, 12, 10, w - 24, h - 20, 8);
    set_color(cr, white, 0.22);
    cairo_fill(cr);
    // Both grain lines collect in one path and are stroked together below. The second line lies 18
    // pixels above the bottom edge, whatever the height.
    for (double y : {20.0, h - 18}) {
        cairo_move_to(cr, 16, y);
        cairo_curve_to(cr, w * 0.35, y - 4, w * 0.65, y + 4, w - 16, y);
    }
    set_color(cr, wood_dark, 0.25);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (double x : {12.0, w - 12}) {
        cairo_arc(cr, x, h / 2, 3.5, 0, 2 * M_PI);
        set_color(cr, wood_dark, 0.7);
        cairo_fill(cr);
    }
}

std::shared_ptr<SkeletonSpec> make_wood() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "games/bridge/wood.json";
    spec->width = plank_w + 20;
    spec->height = plank_h + 20;
    spec->regions.push_back({"wood", plank_w, plank_h, draw_plank});
    // The origin is the slot: the block's top lies 50 above it. The letter hangs 40 below its
    // bone (20 picture pixels at twice the size), so the bone stands 40 above the face's middle.
    const double face_middle = 50 - plank_h / 2.0;
    spec->bones = {{"root"}, {"wood", "root"}, {"letter", "wood", 0, face_middle + 40}};
    // The letter slot starts empty and comes second, so the picture it receives is drawn over the
    // wood. Its bone is a child of the wood bone and follows the plank's movements.
    spec->slots = {{"wood", "wood", {}, "wood"}, {"letter", "letter", {}, ""}};
    SkinSpec skin{"default", {}};
    skin.attachments["wood"] = {{"wood", "wood", 0, face_middle}};
    spec->skins.push_back(std::move(skin));
    AnimationSpec rest{"idle_3", {}, {}, {}};
    // Two equal keys hold the plank still and give the clip its length of 60 frames.
    rest.bones["wood"].scale = {{0, 1, 1}, {60, 1, 1}};
    // A loose plank bobs a little and leans, waiting.
    AnimationSpec waiting{"idle_1", {}, {}, {}};
    waiting.bones["wood"].translate = {{0, 0, 0}, {45, 0, 6}, {90, 0, 0}};
    // Begins and ends at -4 degrees, so the leaning repeats smoothly. The appearing and the
    // putting down also finish at -4 to lead into it.
    waiting.bones["wood"].rotate = {{0, -4}, {45, 4}, {90, -4}};
    AnimationSpec appear{"action_0", {}, {}, {}};
    appear.bones["wood"].scale = pop_in(0);
    appear.bones["wood"].rotate = {{0, -30}, {10, 6}, {14, -4}};
    AnimationSpec lift{"action_1", {}, {}, {}};
    // Ends at scale 1.1 and upright, which is where both putting down and fitting start. Changing
    // this last key means changing their first ones.
    lift.bones["wood"].scale = {{0, 1, 1}, {6, 1.18, 1.18}, {10, 1.1, 1.1}};
    lift.bones["wood"].rotate = {{0, -4}, {10, 0}};
    AnimationSpec put_down{"action_2", {}, {}, {}};
    put_down.bones["wood"].scale = {{0, 1.1, 1.1}, {6, 0.94, 0.94}, {12, 1, 1}};
    put_down.bones["wood"].rotate = {{0, 0}, {12, -4}};
    AnimationSpec fit{"action_3", {}, {}, {}};
    // A plank pressed into its slot: flattened to 0.82 at frame 5, rebounding to 1.08 at frame 10,
    // and at its true size at 18.
    fit.bones["wood"].scale = {
        {0, 1.1, 1.1}, {5, 1.12, 0.82}, {10, 0.94, 1.08}, {15, 1.02, 0.98}, {18, 1, 1}};
    spec->animations = {std::move(rest), std::move(waiting),  std::move(appear),
                        std::move(lift), std::move(put_down), std::move(fit)};
    return spec;
}

// A puffy thought bubble.
void draw_bubble(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Rebuilds the outline on whichever context it is given, because the shadow and the visible
    // bubble are drawn separately and filling uses up the path.
    auto shape = [&](cairo_t* s) {
        cairo_new_path(s);
        const double cx = w / 2, cy = h / 2, rx = w / 2 - 26, ry = h / 2 - 26;
        for (int i = 0; i < 9; ++i) {
            // Nine puffs stand 40 degrees apart on an ellipse. On the 270 by 230 canvas they reach
            // about 123 pixels from the middle sideways, inside the half width of 135 even with
            // the outline.
            const double a = i * 2 * M_PI / 9;
            cairo_new_sub_path(s);
            cairo_arc(s, cx + rx * 0.82 * std::cos(a), cy + ry * 0.78 * std::sin(a), 34, 0,
                      2 * M_PI);
        }
        cairo_new_sub_path(s);
        cairo_save(s);
        // The scaling applies only while the unit circle is added as the core. It is undone before
        // the stroke, so the outline keeps an even thickness.
        cairo_translate(s, cx, cy);
        cairo_scale(s, rx * 0.9, ry * 0.9);
        cairo_arc(s, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(s);
        // Puffs and core overlap heavily; with this rule the overlaps are filled instead of cut
        // out.
        cairo_set_fill_rule(s, CAIRO_FILL_RULE_WINDING);
    };
    soft_shadow(
        c,
        [&](cairo_t* s) {
            shape(s);
            cairo_fill(s);
        },
        0, 6, 8, 0.25);
    shape(cr);
    cairo_set_line_width(cr, 8);
    set_color(cr, rgb(0x9cc9f0));
    // Stroking first lets the white fill hide the lines between the puffs, leaving about 4 of the
    // 8 pixels as one outer contour.
    cairo_stroke_preserve(cr);
    set_color(cr, white);
    cairo_fill(cr);
}

void draw_dot(Canvas& c) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    // The 4 pixel inset holds half of the 4 pixel line with 2 pixels to spare. Here the fill comes
    // first, so the full line width shows.
    cairo_arc(cr, r, r, r - 4, 0, 2 * M_PI);
    set_color(cr, white);
    cairo_fill_preserve(cr);
    stroke_ink(cr, rgb(0x9cc9f0), 4);
}

std::shared_ptr<SkeletonSpec> make_bubble() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "games/bridge/bubble.json";
    spec->width = 520;
    spec->height = 420;
    spec->regions.push_back({"bubble", 270, 230, draw_bubble});
    spec->regions.push_back({"dot", 40, 40, draw_dot});
    // The trail of dots runs down toward the rider on the left.
    spec->bones = {{"root"},
                   {"bubble", "root"},
                   {"wish", "bubble"},
                   {"dot_0", "root", -150, -110},
                   {"dot_1", "root", -200, -150}};
    // Listed from back to front: the small far dot, the nearer dot, the bubble, then the wish,
    // which starts empty and lies on top.
    spec->slots = {{"dot_1", "dot_1", {}, "dot"},
                   {"dot_0", "dot_0", {}, "dot"},
                   {"bubble", "bubble", {}, "bubble"},
                   {"wish", "wish", {}, ""}};
    SkinSpec skin{"default", {}};
    skin.attachments["bubble"] = {{"bubble", "bubble"}};
    skin.attachments["dot_0"] = {{"dot", "dot"}};
    // Both dots share one picture; the scale of 0.65 makes the farther one smaller.
    skin.attachments["dot_1"] = {{"dot", "dot", 0, 0, 0, 0.65, 0.65}};
    spec->skins.push_back(std::move(skin));
    AnimationSpec appear{"action", {}, {}, {}};
    // The starts at 0, 6 and 12 let the thought grow from the rider toward the bubble. The wish
    // hangs from the bubble's bone and pops in with it.
    appear.bones["dot_1"].scale = pop_in(0);
    appear.bones["dot_0"].scale = pop_in(6);
    appear.bones["bubble"].scale = pop_in(12);
    AnimationSpec idle{"idle", {}, {}, {}};
    idle.bones["bubble"].translate = {{0, 0, 0}, {45, 0, 8}, {90, 0, 0}};
    idle.bones["bubble"].scale = {{0, 1, 1}, {45, 1.03, 0.98}, {90, 1, 1}};
    AnimationSpec leave{"action_off", {}, {}, {}};
    // The bubble swells briefly before it shrinks, so the dots are gone at frames 8 and 10 while
    // it lasts until 16.
    leave.bones["bubble"].scale = {{0, 1, 1}, {5, 1.1, 1.1}, {16, 0, 0}};
    leave.bones["dot_0"].scale = {{0, 1, 1}, {10, 0, 0}};
    leave.bones["dot_1"].scale = {{0, 1, 1}, {8, 0, 0}};
    spec->animations = {std::move(appear), std::move(idle), std::move(leave)};
    return spec;
}

std::shared_ptr<const SkeletonSpec> wood_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_wood();
    return spec;
}
std::shared_ptr<const SkeletonSpec> bubble_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_bubble();
    return spec;
}

}  // namespace

void add_bridge_skeletons(AssetPlan& plan) {
    add_skeleton(plan, wood_spec());
    add_skeleton(plan, bubble_spec());
}

std::vector<SkeletonPreview> bridge_previews() {
    const auto wood = wood_spec(), bubble = bubble_spec();
    // The animation names must match those set in the builders above. The frames pick telling
    // poses: 0 and 45 are the two ends of the lean, and 5 and 10 are the squash and rebound of the
    // fit.
    return {{wood->path, "idle_1", {0, 45}, wood},
            {wood->path, "action_0", {4, 10, 20}, wood},
            {wood->path, "action_3", {5, 10}, wood},
            {bubble->path, "action", {4, 14, 26}, bubble},
            {bubble->path, "action_off", {6, 12}, bubble}};
}

}  // namespace lt::assets
