// The shared props' skeletons: the glow behind a lying letter, the flare of a picked letter, the
// dust of a letter settling on the plate, and the toilet cabin's door.

#include <cmath>

#include "tools/asset_gen/effect_kit.h"
#include "tools/asset_gen/props_art.h"

namespace lt::assets {

namespace {

using namespace palette;

std::string numbered(const char* name, int i) {
    return name + std::to_string(i);
}

// ---- The glow behind a lying letter ----------------------------------------------------------

std::shared_ptr<SkeletonSpec> make_letter_glow() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "UI/effects/dust.json";
    spec->width = 200;
    spec->height = 200;
    spec->regions.push_back(
        {"glow", 128, 128, [](Canvas& c) { draw_glow_disc(c, white, rgb(0xffe066)); }});
    spec->regions.push_back({"sparkle", 32, 32, [](Canvas& c) { draw_sparkle(c, yellow); }});
    spec->bones = {{"root"}, {"glow", "root"}};
    spec->slots = {{"glow", "glow", {1, 1, 1, 0.9}, "glow"}};
    SkinSpec skin{"default", {}};
    skin.attachments["glow"] = {{"glow", "glow", 0, 0, 0, 1, 1, 170, 170}};
    AnimationSpec idle{"idle", {}, {}, {}};
    idle.bones["glow"].scale = {{0, 1, 1}, {30, 1.12, 1.12}, {60, 1, 1}};
    AnimationSpec action{"action", {}, {}, {}};
    action.bones["glow"].scale = {{0, 1, 1}, {8, 1.5, 1.5}, {20, 1.8, 1.8}};
    action.slots["glow"].rgba = {{0, {1, 1, 1, 0.9}}, {20, {1, 1, 1, 0}}};
    for (int i = 0; i < 4; ++i) {
        const std::string name = numbered("sparkle_", i);
        const double a = M_PI / 4 + i * M_PI / 2, r = 66;
        spec->bones.push_back({name, "root", r * std::cos(a), r * std::sin(a)});
        spec->slots.push_back({name, name, {}, "sparkle"});
        skin.attachments[name] = {{"sparkle", "sparkle"}};
        const double t = i * 12;
        idle.bones[name].scale = {
            {0, 0.3, 0.3}, {t, 0.3, 0.3}, {t + 8, 1, 1}, {t + 16, 0.3, 0.3}, {60, 0.3, 0.3}};
        idle.bones[name].rotate = {{0, 0}, {60, 90}};
        action.bones[name].translate = {{0, 0, 0}, {20, r * std::cos(a), r * std::sin(a)}};
        action.bones[name].scale = {{0, 1, 1}, {20, 0, 0}};
    }
    spec->skins.push_back(std::move(skin));
    spec->animations = {std::move(idle), std::move(action)};
    return spec;
}

// ---- The flare of a picked letter --------------------------------------------------------------

void draw_flame(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, w / 2, 2);
    cairo_curve_to(cr, w * 0.95, h * 0.45, w * 0.9, h - 4, w / 2, h - 2);
    cairo_curve_to(cr, w * 0.1, h - 4, w * 0.05, h * 0.45, w / 2, 2);
    cairo_close_path(cr);
    vertical_gradient(cr, 0, h, rgb(0xfff3a0), rgb(0xff7a1a));
    cairo_fill(cr);
}

void draw_ring(Canvas& c) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    cairo_arc(cr, r, r, r - 10, 0, 2 * M_PI);
    cairo_set_line_width(cr, 12);
    set_color(cr, rgb(0xffc23a), 0.9);
    cairo_stroke(cr);
    cairo_arc(cr, r, r, r - 10, 0, 2 * M_PI);
    cairo_set_line_width(cr, 4);
    set_color(cr, white, 0.9);
    cairo_stroke(cr);
}

std::shared_ptr<SkeletonSpec> make_letter_fire() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "UI/effects/fire_circle.json";
    spec->width = 300;
    spec->height = 300;
    spec->regions.push_back({"flame", 36, 56, draw_flame});
    spec->regions.push_back({"ring", 128, 128, draw_ring});
    spec->regions.push_back(
        {"flash", 128, 128, [](Canvas& c) { draw_glow_disc(c, white, rgb(0xffb347)); }});
    spec->bones = {{"root"}, {"flash", "root"}, {"ring", "root"}};
    spec->slots = {{"flash", "flash", {}, "flash"}, {"ring", "ring", {}, "ring"}};
    SkinSpec skin{"default", {}};
    skin.attachments["flash"] = {{"flash", "flash", 0, 0, 0, 1, 1, 220, 220}};
    skin.attachments["ring"] = {{"ring", "ring", 0, 0, 0, 1, 1, 160, 160}};
    AnimationSpec action{"action", {}, {}, {}};
    action.bones["flash"].scale = {{0, 0.2, 0.2}, {6, 1.1, 1.1}, {24, 1.3, 1.3}};
    action.slots["flash"].rgba = {{0, {1, 1, 1, 1}}, {10, {1, 1, 1, 0.8}}, {24, {1, 1, 1, 0}}};
    action.bones["ring"].scale = {{0, 0.3, 0.3}, {24, 1.6, 1.6}};
    action.slots["ring"].rgba = {{0, {1, 1, 1, 1}}, {16, {1, 1, 1, 0.7}}, {24, {1, 1, 1, 0}}};
    constexpr int flames = 8;
    for (int i = 0; i < flames; ++i) {
        const std::string name = numbered("flame_", i);
        const double deg = i * 360.0 / flames, a = deg * M_PI / 180;
        // Each flame points away from the middle and shoots outward.
        spec->bones.push_back({name, "root", 0, 0, deg - 90});
        spec->slots.push_back({name, name, {}, "flame"});
        skin.attachments[name] = {{"flame", "flame", 0, 40}};
        action.bones[name].translate = {{0, 0, 0}, {24, 90 * std::cos(a), 90 * std::sin(a)}};
        action.bones[name].scale = {{0, 0.4, 0.4}, {8, 1.2, 1.2}, {24, 0.2, 0.2}};
    }
    spec->skins.push_back(std::move(skin));
    spec->animations = {std::move(action)};
    return spec;
}

// ---- The dust of a settling letter -----------------------------------------------------------

void draw_puff(Canvas& c) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0;
    cairo_arc(cr, r, r, r - 3, 0, 2 * M_PI);
    vertical_gradient(cr, 0, 2 * r, white, rgb(0xdfe8f5));
    cairo_fill_preserve(cr);
    stroke_ink(cr, rgb(0xb8c6dd), 2.5);
    cairo_arc(cr, r * 0.72, r * 0.7, r * 0.24, 0, 2 * M_PI);
    set_color(cr, white, 0.9);
    cairo_fill(cr);
}

std::shared_ptr<SkeletonSpec> make_letter_dust() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "UI/effects/smoke_b.json";
    spec->width = 200;
    spec->height = 200;
    spec->regions.push_back({"puff", 40, 40, draw_puff});
    spec->bones.push_back({"root"});
    SkinSpec skin{"default", {}};
    AnimationSpec action{"action", {}, {}, {}};
    constexpr int puffs = 7;
    for (int i = 0; i < puffs; ++i) {
        const std::string name = numbered("puff_", i);
        const double a = i * 2 * M_PI / puffs + 0.3, far = 48 + 10 * (i % 3);
        spec->bones.push_back({name, "root", 10 * std::cos(a), 10 * std::sin(a)});
        spec->slots.push_back({name, name, {}, "puff"});
        skin.attachments[name] = {{"puff", "puff"}};
        action.bones[name].translate = {{0, 0, 0},
                                        {10, far * 0.7 * std::cos(a), far * 0.7 * std::sin(a)},
                                        {22, far * std::cos(a), far * std::sin(a)}};
        action.bones[name].scale = {{0, 0.3, 0.3}, {8, 1.1, 1.1}, {22, 0.6, 0.6}};
        action.slots[name].rgba = {{0, {1, 1, 1, 1}}, {12, {1, 1, 1, 0.9}}, {22, {1, 1, 1, 0}}};
    }
    spec->skins.push_back(std::move(skin));
    spec->animations.push_back(std::move(action));
    return spec;
}

// ---- The toilet door ---------------------------------------------------------------------------

// The door, hinged at its left edge: planks, a small window and a round knob.
void draw_door(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgb wood = rgb(0xf29b38);
    rounded_rect(cr, 3, 3, w - 6, h - 6, 10);
    vertical_gradient(cr, 0, h, lighten(wood, 0.25), wood);
    cairo_fill_preserve(cr);
    stroke_ink(cr, darken(wood, 0.5), 5);
    for (double x = 3 + (w - 6) / 3; x < w - 10; x += (w - 6) / 3) {
        cairo_move_to(cr, x, 12);
        cairo_line_to(cr, x, h - 12);
    }
    set_color(cr, darken(wood, 0.35), 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A little round window near the top.
    cairo_arc(cr, w / 2, 46, 20, 0, 2 * M_PI);
    set_color(cr, sky);
    cairo_fill_preserve(cr);
    stroke_ink(cr, darken(wood, 0.5), 4);
    cairo_arc(cr, w / 2 - 6, 40, 6, 0, 2 * M_PI);
    set_color(cr, white, 0.8);
    cairo_fill(cr);
    // The knob on the side away from the hinge.
    cairo_arc(cr, w - 24, h * 0.56, 9, 0, 2 * M_PI);
    set_color(cr, yellow);
    cairo_fill_preserve(cr);
    stroke_ink(cr, darken(yellow, 0.5), 3);
}

std::shared_ptr<SkeletonSpec> make_toilet_door() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "toilet/toilet.json";
    spec->width = 2 * doorway_w + 40;
    spec->height = 2 * doorway_h + 40;
    spec->regions.push_back(
        {"door", static_cast<int>(doorway_w), static_cast<int>(doorway_h), draw_door});
    // The skeleton's origin is the middle of the doorway's sill; the hinge is its left post.
    spec->bones = {{"root"}, {"hinge", "root", -doorway_w / 2, 0}};
    spec->slots = {{"door", "hinge", {}, "door"}};
    SkinSpec skin{"default", {}};
    skin.attachments["door"] = {{"door", "door", doorway_w / 2, doorway_h / 2}};
    spec->skins.push_back(std::move(skin));
    // Open, the door has swung out to the left and shows its narrow face.
    constexpr double open = -0.22;
    AnimationSpec idle_open{"idle_1", {}, {}, {}};
    idle_open.bones["hinge"].scale = {{0, open, 1}, {60, open, 1}};
    AnimationSpec idle_closed{"idle_2", {}, {}, {}};
    idle_closed.bones["hinge"].scale = {{0, 1, 1}, {60, 1, 1}};
    AnimationSpec closing{"action_1", {}, {}, {}};
    closing.bones["hinge"].scale = {{0, open, 1}, {14, 1.06, 1}, {18, 0.98, 1}, {22, 1, 1}};
    AnimationSpec opening{"action_2", {}, {}, {}};
    opening.bones["hinge"].scale = {{0, 1, 1}, {4, 1.04, 1}, {20, open, 1}};
    spec->animations = {std::move(idle_open), std::move(idle_closed), std::move(closing),
                        std::move(opening)};
    return spec;
}

}  // namespace

namespace {

std::shared_ptr<const SkeletonSpec> letter_glow_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_letter_glow();
    return spec;
}
std::shared_ptr<const SkeletonSpec> letter_fire_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_letter_fire();
    return spec;
}
std::shared_ptr<const SkeletonSpec> letter_dust_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_letter_dust();
    return spec;
}
std::shared_ptr<const SkeletonSpec> toilet_door_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_toilet_door();
    return spec;
}

}  // namespace

void add_props_skeletons(AssetPlan& plan) {
    add_skeleton(plan, letter_glow_spec());
    add_skeleton(plan, letter_fire_spec());
    add_skeleton(plan, letter_dust_spec());
    add_skeleton(plan, toilet_door_spec());
}

std::vector<SkeletonPreview> props_previews() {
    const auto glow = letter_glow_spec(), fire = letter_fire_spec(), dust = letter_dust_spec(),
               door = toilet_door_spec();
    return {{glow->path, "idle", {0, 20, 40}, glow},  {glow->path, "action", {4, 12}, glow},
            {fire->path, "action", {2, 8, 16}, fire}, {dust->path, "action", {2, 8, 16}, dust},
            {door->path, "idle_1", {0}, door},        {door->path, "action_1", {6, 12}, door},
            {door->path, "idle_2", {0}, door}};
}

}  // namespace lt::assets
