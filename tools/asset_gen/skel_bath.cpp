// The bath's skeletons under "games/bath/": the letter or toy inside a bubble (one skin each),
// the bubble (white for a toy, pink for a letter), the foam on the water around the character,
// the foam on top of the soap's fill, and the character in the tub, who at the end takes the
// letter soap from the shelf and scrubs its head with it.

#include <cmath>
#include <string>

#include "infinite_games/bath/bath_toys.h"
#include "tools/asset_gen/bath_art.h"
#include "tools/asset_gen/character_rig.h"
#include "tools/asset_gen/effect_kit.h"
#include "tools/asset_gen/letter_art.h"

namespace lt::assets {

namespace {

using namespace palette;

// Describes the bath game's animated figures as data: a builder fills a SkeletonSpec with pictures
// to draw, bones, slots, skins and timed keys, and add_bath_skeletons hands the results to the
// asset plan. The parts find one another by name, so a region, attachment, slot or bone renamed in
// one place must be renamed wherever it is used. The drawing functions are stored as callbacks in
// the regions and only need a canvas. Item, bubble and character are built once and shared through
// getters, while the two foam rows are built at registration. The character starts from a copy of
// the shared rig.
std::string letter_of(int i) {
    return std::string(1, static_cast<char>('a' + i));
}

// A puff of foam: overlapping white balls with a cool shade below.
void draw_suds(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Centres scale with width and height but radii with height alone, so the balls stay round on
    // a canvas of other proportions. On 64 by 44 the first ball sits at x 17.9, y 26.4 with radius
    // 10.6.
    for (auto [x, y, r] : {std::tuple{0.28, 0.6, 0.24}, std::tuple{0.5, 0.42, 0.3},
                           std::tuple{0.72, 0.6, 0.24}, std::tuple{0.5, 0.68, 0.26}}) {
        // Starts a separate ring; without it a straight line would join one ball's end to the next
        // ball's start.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x * w, y * h, r * h, 0, 2 * M_PI);
    }
    // The balls overlap, and the winding rule fills the overlaps too, where the even-odd rule
    // would punch holes in them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(cr, 6);
    set_color(cr, rgb(0x9fcbe8));
    // The outline goes down before the fill, which then covers its inner half and the arcs
    // crossing inside the puff. Only about 3 of the 6 pixels remain, around the outer edge.
    cairo_stroke_preserve(cr);
    vertical_gradient(cr, 0, h, white, rgb(0xd4ecfb));
    cairo_fill(cr);
    cairo_arc(cr, 0.42 * w, 0.3 * h, 0.07 * h, 0, 2 * M_PI);
    set_color(cr, white);
    cairo_fill(cr);
}

// A soap bubble: clear in the middle, tinted toward its rim, with a gleam.
void draw_bubble(Canvas& c, Rgb tint) {
    cairo_t* cr = c.cr();
    // The centre's x also serves as its y, so the canvas must be square. A width of 150 gives
    // radius 71, and the 4 pixel line then ends 2 pixels short of the border.
    const double r = c.width() / 2.0 - 4, cx = c.width() / 2.0;
    // The gradient's inner point lies up and to the left of the centre, which makes the tint look
    // lit from that side. Opacity climbs from 0.12 there to 0.75 at the rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.2, cx - r * 0.2, 0, cx, cx, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(p, 0.7, tint.r, tint.g, tint.b, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 1, tint.r, tint.g, tint.b, 0.75);
    cairo_arc(cr, cx, cx, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so the pattern can be released here.
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 4);
    set_color(cr, white, 0.95);
    cairo_stroke(cr);
    // Cairo's angles run clockwise on a y-down canvas, so 1.1 to 1.45 pi is the upper left, just
    // inside the rim. The small dot further down answers it at the lower right.
    cairo_arc(cr, cx, cx, r - 9, M_PI * 1.1, M_PI * 1.45);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, white, 0.85);
    cairo_stroke(cr);
    cairo_arc(cr, cx + r * 0.45, cx + r * 0.45, r * 0.08, 0, 2 * M_PI);
    set_color(cr, white, 0.7);
    cairo_fill(cr);
}

void draw_droplet(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Two mirrored curves meet in a point at the top and a round belly at the bottom. Code that
    // aims a drop relies on the tip pointing up. The 2 pixel inset leaves room for half of the 2.5
    // pixel line.
    cairo_move_to(cr, w / 2, 2);
    cairo_curve_to(cr, w - 2, h * 0.55, w - 2, h - 2, w / 2, h - 2);
    cairo_curve_to(cr, 2, h - 2, 2, h * 0.55, w / 2, 2);
    set_color(cr, rgb(0xbfe9ff));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    set_color(cr, rgb(0x4fa8e0));
    cairo_stroke(cr);
}

// ---- The letter or toy in a bubble ---------------------------------------------------------

constexpr int item_px = 110;

std::shared_ptr<SkeletonSpec> make_item() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "games/bath/item.json";
    spec->width = 160;
    spec->height = 160;
    for (int i = 0; i < 26; ++i) spec->regions.push_back(letter_region("letter_", i, 110));
    // The lambda copies the string view, because it is stored in the region and outlives this turn
    // of the loop.
    for (std::string_view toy : bath_toys)
        spec->regions.push_back({"toy_" + std::string(toy), item_px, item_px,
                                 [toy](Canvas& c) { draw_bath_toy(c, toy); }});
    spec->regions.push_back({"droplet", 18, 26, draw_droplet});
    spec->bones = {{"root"}, {"item", "root"}};
    // The slot asks for an attachment called "item", and the letter and toy skins each supply
    // their own picture under that name. The animations therefore work unchanged for any of them.
    // The default skin has no such entry, so a skin must be chosen for something to show.
    spec->slots = {{"item", "item", {}, "item"}};
    SkinSpec base{"default", {}};

    AnimationSpec appear{"action_1", {}, {}, {}};
    // Overshoots to 1.12, dips to 0.95 and settles at 1, so the item seems to spring into place.
    appear.bones["item"].scale = {{0, 0, 0}, {12, 1.12, 1.12}, {18, 0.95, 0.95}, {22, 1, 1}};
    AnimationSpec inside{"idle_1", {}, {}, {}};
    // The first and last keys are equal, so the sway can repeat without a jump; the floating
    // animation keeps the same rule.
    inside.bones["item"].rotate = {{0, 0}, {20, 6}, {60, -6}, {80, 0}};
    // Into the water: a dip and a splash.
    AnimationSpec splash{"action_2", {}, {}, {}};
    splash.bones["item"].translate = {{0, 0, 0}, {6, 0, -14}, {14, 0, 4}, {24, 0, 0}};
    splash.bones["item"].scale = {{0, 1, 1}, {6, 1.15, 0.85}, {14, 0.95, 1.05}, {24, 1, 1}};
    AnimationSpec floating{"idle_2", {}, {}, {}};
    floating.bones["item"].translate = {{0, 0, 0}, {30, 0, 5}, {60, 0, 0}};
    floating.bones["item"].rotate = {{0, 0}, {15, 5}, {45, -5}, {60, 0}};
    // Sinking out of sight.
    AnimationSpec sink{"action_3", {}, {}, {}};
    sink.bones["item"].translate = {{0, 0, 0}, {30, 0, -30}};
    sink.bones["item"].scale = {{0, 1, 1}, {30, 0.8, 0.6}};
    // Fades out over the same 30 frames as the drop and the squash, so the item is gone when the
    // movement ends.
    sink.slots["item"].rgba = {{0, {1, 1, 1, 1}}, {30, {1, 1, 1, 0}}};
    // Two drops fly to each side, one near and one far. For k = 1, side is -1 and far is 60: the
    // drop starts at (-20, -10), is offset by (-36, 28) at frame 10 and by (-60, -10) at frame 22.
    // The nearer drop, with far 36, rises higher, to 32.8.
    for (int k = 0; k < 4; ++k) {
        const std::string name = "drop_" + std::to_string(k);
        const double side = k < 2 ? -1 : 1, far = k % 2 ? 60 : 36;
        spec->bones.push_back({name, "root", side * 20, -10});
        // Transparent in the setup pose, so the drops stay hidden in the animations that have no
        // colour keys for them. Only the splash turns them on, and it fades them out again by
        // frame 22.
        spec->slots.push_back({name, name, {1, 1, 1, 0}, "droplet"});
        base.attachments[name] = {{"droplet", "droplet"}};
        splash.bones[name].translate = {
            {0, 0, 0}, {10, side * far * 0.6, 40 - far * 0.2}, {22, side * far, -10}};
        splash.bones[name].rotate = {{0, -side * 20}, {22, -side * 60}};
        splash.slots[name].rgba = {{0, {1, 1, 1, 1}}, {16, {1, 1, 1, 1}}, {22, {1, 1, 1, 0}}};
    }
    // Moved only after the loop above has added the droplet attachments; a move before it would
    // leave the skin without them.
    spec->skins.push_back(std::move(base));
    for (int i = 0; i < 26; ++i) {
        SkinSpec skin{"skin_" + letter_of(i), {}};
        skin.attachments["item"] = {{"item", letter_region_name("letter_", i)}};
        spec->skins.push_back(std::move(skin));
    }
    for (std::string_view toy : bath_toys) {
        SkinSpec skin{"skin_" + std::string(toy), {}};
        skin.attachments["item"] = {{"item", "toy_" + std::string(toy)}};
        spec->skins.push_back(std::move(skin));
    }
    // The moves empty the local animations, so keys have to be added before this point.
    spec->animations = {std::move(appear), std::move(inside), std::move(splash),
                        std::move(floating), std::move(sink)};
    return spec;
}

// ---- The bubble ----------------------------------------------------------------------------

std::shared_ptr<SkeletonSpec> make_bubble() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "games/bath/bubble.json";
    spec->width = 180;
    spec->height = 180;
    spec->regions.push_back(
        {"bubble_white", 150, 150, [](Canvas& c) { draw_bubble(c, rgb(0x9fdcff)); }});
    spec->regions.push_back(
        {"bubble_pink", 150, 150, [](Canvas& c) { draw_bubble(c, rgb(0xff8cc6)); }});
    spec->regions.push_back({"sparkle", 30, 30, [](Canvas& c) { draw_sparkle(c, white); }});
    spec->regions.push_back({"droplet", 16, 22, draw_droplet});
    spec->bones = {{"root"}, {"bubble", "root"}};
    spec->slots = {{"bubble", "bubble", {}, "bubble"}};
    SkinSpec base{"default", {}};
    SkinSpec white_skin{"white", {}}, pink_skin{"pink", {}};
    // Both skins fill the same attachment name, so changing the skin recolours the bubble without
    // touching its animations.
    white_skin.attachments["bubble"] = {{"bubble", "bubble_white"}};
    pink_skin.attachments["bubble"] = {{"bubble", "bubble_pink"}};

    AnimationSpec appear{"action_1", {}, {}, {}};
    // Width and height swing in opposite directions, 1.1 by 0.9 and then 0.94 by 1.06, which reads
    // as a soft body keeping its volume.
    appear.bones["bubble"].scale = {
        {0, 0.1, 0.1}, {10, 1.1, 0.9}, {16, 0.94, 1.06}, {22, 1.02, 0.98}, {26, 1, 1}};
    appear.bones["bubble"].translate = {{0, 0, -30}, {12, 0, 0}};
    AnimationSpec idle{"idle", {}, {}, {}};
    idle.bones["bubble"].scale = {{0, 1, 1}, {20, 1.04, 0.96}, {40, 0.96, 1.04}, {60, 1, 1}};
    // The round's letter: the same wobble with sparkles twinkling around the bubble.
    AnimationSpec target = idle;
    // The copy is taken while idle still holds its keys and needs its own name, since both end up
    // in the same list.
    target.name = "idle_2";
    AnimationSpec burst{"action_2", {}, {}, {}};
    // Swells to 1.45 while fading to nothing at frame 12, the frame at which the flying drops
    // vanish as well.
    burst.bones["bubble"].scale = {{0, 1, 1}, {6, 1.3, 1.3}, {12, 1.45, 1.45}};
    burst.slots["bubble"].rgba = {{0, {1, 1, 1, 1}}, {4, {1, 1, 1, 0.8}}, {12, {1, 1, 1, 0}}};
    for (int k = 0; k < 3; ++k) {
        const std::string name = "sparkle_" + std::to_string(k);
        // Spreads the sparkles 120 degrees apart from the top: (0, 64), then about (-55, -32) and
        // (55, -32).
        const double a = M_PI / 2 + k * 2 * M_PI / 3;
        spec->bones.push_back({name, "root", 64 * std::cos(a), 64 * std::sin(a)});
        spec->slots.push_back({name, name, {1, 1, 1, 0}, "sparkle"});
        base.attachments[name] = {{"sparkle", "sparkle"}};
        // The sparkles take turns in the 60 frame loop. For k = 1 the size stays 0.3 until frame
        // 20, peaks at 1.2 at frame 30 and is back at 40. For k = 0 and k = 2 two neighbouring
        // keys share a frame, but with equal values.
        const double t = k * 20;
        target.slots[name].rgba = {{0, {1, 1, 1, 1}}};
        target.bones[name].scale = {
            {0, 0.3, 0.3}, {t, 0.3, 0.3}, {t + 10, 1.2, 1.2}, {t + 20, 0.3, 0.3}, {60, 0.3, 0.3}};
        target.bones[name].rotate = {{0, 0}, {60, 90}};
    }
    for (int k = 0; k < 6; ++k) {
        const std::string name = "drop_" + std::to_string(k);
        // Six drops 60 degrees apart, turned by 0.3 radians so that none lies exactly on the
        // horizontal.
        const double a = k * M_PI / 3 + 0.3;
        // The picture's tip points up, at 90 degrees, so turning the bone by the angle less 90
        // points the tip outward. For k = 0 the angle is about 17 degrees and the bone turns by
        // -73.
        spec->bones.push_back(
            {name, "root", 50 * std::cos(a), 50 * std::sin(a), a * 180 / M_PI - 90});
        spec->slots.push_back({name, name, {1, 1, 1, 0}, "droplet"});
        base.attachments[name] = {{"droplet", "droplet"}};
        // The drops leave from 50 units out and end 90 units from the centre, along the same
        // direction.
        burst.bones[name].translate = {{0, 0, 0}, {12, 40 * std::cos(a), 40 * std::sin(a)}};
        burst.slots[name].rgba = {{0, {1, 1, 1, 1}}, {8, {1, 1, 1, 1}}, {12, {1, 1, 1, 0}}};
    }
    spec->skins = {std::move(base), std::move(white_skin), std::move(pink_skin)};
    spec->animations = {std::move(appear), std::move(idle), std::move(target), std::move(burst)};
    return spec;
}

// ---- The foam on the water and on the soap -------------------------------------------------

// A row of foam puffs `width` wide that bob in turn.
std::shared_ptr<SkeletonSpec> make_foam(const std::string& path, const std::string& animation,
                                        double width, int puffs, double size) {
    // Needs at least two puffs, because the spacing divides by puffs - 1. The path and the
    // animation name come from the caller, so one routine serves both foams.
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = path;
    spec->width = width + 2 * size;
    spec->height = 3 * size;
    spec->regions.push_back(
        {"suds", static_cast<int>(size * 1.6), static_cast<int>(size * 1.1), draw_suds});
    spec->bones.push_back({"root"});
    SkinSpec skin{"default", {}};
    AnimationSpec anim{animation, {}, {}, {}};
    constexpr double len = 120;
    for (int k = 0; k < puffs; ++k) {
        const std::string name = "puff_" + std::to_string(k);
        // Spreads the puffs from one end to the other: with width 400 and 11 puffs they stand 40
        // apart, from -200 to 200.
        const double x = -width / 2 + width * k / (puffs - 1);
        // The remainders give an uneven but repeatable look, so each run builds the same foam.
        // Heights cycle through three levels, and the sizes step through 0.8, 0.925, 1.05, 0.8625
        // and 0.9875.
        const double y = (k % 3 - 1) * size * 0.22;
        const double s = 0.8 + 0.25 * ((k * 7) % 5) / 4.0;
        spec->bones.push_back({name, "root", x, y, 0, s, s});
        spec->slots.push_back({name, name, {}, "suds"});
        skin.attachments[name] = {{"suds", "suds"}};
        // The delay stays below 60, so the last moving key, at t + 60, comes before the closing
        // key at 120 and the times stay in order. Puffs 0 to 4 start at 0, 17, 34, 51 and 8.
        const double t = (k * 17) % 60;
        anim.bones[name].translate = {
            {0, 0, 0}, {t, 0, 0}, {t + 30, 0, size * 0.15}, {t + 60, 0, 0}, {len, 0, 0}};
        anim.bones[name].scale = {{0, 1, 1}, {t + 30, 1.06, 0.96}, {len, 1, 1}};
    }
    spec->skins.push_back(std::move(skin));
    spec->animations.push_back(std::move(anim));
    return spec;
}

// ---- The character in the tub --------------------------------------------------------------

// Where the soap stands on the stage, above the character's position in the tub: the game draws
// the soap centred 354 units above it, and the soap's form is attached 700 units above its bone
// at twice its picture's size (the bones hold it at half).
constexpr double soap_above = 354, form_offset = 700;

std::shared_ptr<SkeletonSpec> make_character() {
    using namespace character;
    // Works on a copy, since the shared rig is const and used elsewhere; the changes below stay in
    // the bath's character.
    auto spec = std::make_shared<SkeletonSpec>(*character_spec());
    spec->path = "games/bath/character_green_1.json";
    // A little larger than in the other games, so it fills its end of the tub.
    for (BoneSpec& b : spec->bones)
        if (b.name == "main") b.scale_x = b.scale_y = 1.15;
    spec->regions.push_back({"suds", 64, 44, draw_suds});
    spec->bones.push_back({"symbol_soap_back", "root", 0, soap_above - form_offset, 0, 0.5, 0.5});
    // This bone rests at the root's origin, so the finale's move keys can be read directly as
    // positions relative to the root.
    spec->bones.push_back({"symbol_soap", "root", 0, 0, 0, 0.5, 0.5});
    for (int k = 0; k < 3; ++k)
        spec->bones.push_back(
            {"suds_" + std::to_string(k), "face", -40.0 + 42 * k, 70.0 + (k == 1 ? 16 : 0)});
    // Slots are drawn in list order, so the front of the list puts this soap behind the whole
    // character.
    spec->slots.insert(spec->slots.begin(),
                       SlotSpec{"symbol_soap_back", "symbol_soap_back", {1, 1, 1, 0}, ""});
    // The foam's bones hang from the face and follow the head. Appending their slots draws them
    // over the face and arms, and the front soap, appended afterwards, covers the foam.
    for (int k = 0; k < 3; ++k) {
        const std::string name = "suds_" + std::to_string(k);
        spec->slots.push_back({name, name, {1, 1, 1, 0}, "suds"});
        spec->skins.front().attachments[name] = {{"suds", "suds"}};
    }
    spec->slots.push_back(SlotSpec{"symbol_soap", "symbol_soap", {1, 1, 1, 0}, ""});

    // Drops the animations that came with the copied rig, so it must run before the bath's own two
    // are added.
    spec->animations.clear();
    // Splashing happily in the water; the soap is on its shelf (drawn by the game).
    Anim idle = rest("idle_in_bath", 120, View::Front);
    // The arms take turns: the left one beats at frames 15 and 45, the right one at 75 and 105.
    // Face, body and arms end as they began, which lets the clip repeat.
    idle.show("face", {{0, "face_happy"},
                       {50, "face_front"},
                       {84, "face_blink"},
                       {89, "face_front"},
                       {110, "face_happy"}})
        .rotate("body", {{0, 0}, {30, 3}, {90, -3}, {120, 0}})
        .rotate(
            "arm_l",
            arm_keys(-1, {{0, 50}, {15, 70}, {30, 50}, {45, 70}, {60, 50}, {90, 60}, {120, 50}}))
        .rotate("arm_r", arm_keys(1, {{0, 50}, {60, 60}, {75, 70}, {90, 50}, {105, 70}, {120, 50}}))
        .alpha("shadow", {{0, 0}});
    spec->animations.push_back(idle.done());

    // The finale: the soap comes down from the shelf into its raised hand, it scrubs its head
    // until foam stands on it, and holds the soap up high.
    Anim fin("action_in_bath");
    // The soap hangs from the root, not from the hand, so its path and the right arm's angles must
    // be kept in step by their frames. It arrives at frame 22 as the arm reaches 160, swings
    // between x 30 and -40 from 40 to 100 while the arm alternates 175 and 140, and is held up
    // from 122. Moving a key in one track means moving its partner. The left arm scrubs in the
    // opposite beat.
    fin.view(View::Front, "face_happy")
        .show("face",
              {{0, "face_front"}, {20, "face_happy"}, {60, "face_blink"}, {66, "face_happy"}})
        .alpha("shadow", {{0, 0}})
        .alpha("symbol_soap_back", {{0, 1}})
        .alpha("symbol_soap", {{0, 1}})
        .move("symbol_soap", {{0, 0, soap_above},
                              {22, 78, 128},
                              {40, 30, 178},
                              {55, -40, 176},
                              {70, 30, 190},
                              {85, -40, 176},
                              {100, 30, 178},
                              {122, 78, 134},
                              {150, 78, 134}})
        .scale("symbol_soap", {{0, 1, 1}, {22, 0.55, 0.55}, {150, 0.55, 0.55}})
        .rotate("symbol_soap", {{0, 0}, {22, -12}, {55, 10}, {85, -10}, {122, -8}})
        .rotate("arm_r", arm_keys(1, {{0, 20},
                                      {22, 160},
                                      {40, 175},
                                      {55, 140},
                                      {70, 175},
                                      {85, 140},
                                      {100, 175},
                                      {122, 165},
                                      {150, 165}}))
        .rotate("arm_l", arm_keys(-1, {{0, 20},
                                       {40, 150},
                                       {55, 170},
                                       {70, 150},
                                       {85, 170},
                                       {100, 150},
                                       {122, 40},
                                       {150, 40}}))
        .scale("body", {{0, 1, 1},
                        {40, 1.03, 0.97},
                        {70, 1, 1},
                        {100, 1.03, 0.97},
                        {122, 0.96, 1.05},
                        {136, 1, 1}})
        .rotate("ant_l", {{0, 0}, {40, 14}, {70, -10}, {100, 14}, {136, 0}})
        .rotate("ant_r", {{0, 0}, {40, -14}, {70, 10}, {100, -14}, {136, 0}});
    for (int k = 0; k < 3; ++k) {
        const std::string name = "suds_" + std::to_string(k);
        // The puffs start at frames 40, 58 and 76, within the scrubbing. The last one has settled
        // by frame 92, and with no later keys the foam stays on the head.
        const double t = 40 + 18 * k;
        fin.alpha(name, {{0, 0}, {t, 0}, {t + 4, 1}})
            .scale(name, {{0, 0.2, 0.2}, {t, 0.2, 0.2}, {t + 10, 1.2, 1.2}, {t + 16, 1, 1}});
    }
    spec->animations.push_back(fin.done());
    return spec;
}

}  // namespace

std::shared_ptr<const SkeletonSpec> bath_character_spec() {
    // The static is built on the first call, and later calls return the same object, which is why
    // it is handed out as const.
    static const std::shared_ptr<const SkeletonSpec> spec = make_character();
    return spec;
}
std::shared_ptr<const SkeletonSpec> bath_item_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_item();
    return spec;
}
std::shared_ptr<const SkeletonSpec> bath_bubble_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_bubble();
    return spec;
}

void add_bath_skeletons(AssetPlan& plan) {
    add_skeleton(plan, bath_character_spec());
    add_skeleton(plan, bath_item_spec());
    add_skeleton(plan, bath_bubble_spec());
    // The wide row puts 11 puffs 40 apart; the row below puts 8 smaller ones about 29 apart. Their
    // animation names differ, so whoever plays them must ask for the right one.
    add_skeleton(plan, make_foam("games/bath/foam.json", "idle", 400, 11, 40));
    add_skeleton(plan, make_foam("games/bath/bubbles.json", "idle_3", 200, 8, 30));
}

}  // namespace lt::assets
