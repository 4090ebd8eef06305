// The tracing game's props: the basket that fills up stroke by stroke (one skin per letter, with
// that letter's item and a tag), its glow, the item lying on the stroke (one skin per letter, the
// picture of the letter's first word), the landing dust and the glow behind the intro's big
// picture.

#include <cmath>

#include "curriculum/word_table.h"
#include "letter_games/tracing/stroke_tables.h"
#include "tools/asset_gen/effect_kit.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/tracing_art.h"
#include "tools/asset_gen/word_art.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr int basket_items = 4;  // the most strokes a letter has

std::string letter_of(int i) {
    return std::string(1, static_cast<char>('a' + i));
}

// The letter's item: its first picture word, drawn as the word pictures are.
std::string_view item_word(int i) {
    return (*words_for_letter(letter_of(i)))[0];
}

// ---- The basket ----------------------------------------------------------------------------

constexpr double basket_w = 210, rim_y = 104;
const Rgb wicker = rgb(0xd99a4e), wicker_dark = rgb(0x9c6328);

void draw_basket_back(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), cx = w / 2;
    // The handle.
    cairo_arc(cr, cx, 112, 84, M_PI * 1.02, M_PI * 1.98);
    stroke_ink(cr, wicker_dark, 22);
    cairo_arc(cr, cx, 112, 84, M_PI * 1.02, M_PI * 1.98);
    stroke_ink(cr, wicker, 13);
    // The dark inside behind the items.
    cairo_save(cr);
    cairo_translate(cr, cx, 116);
    cairo_scale(cr, basket_w / 2 - 8, 20);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_color(cr, rgb(0x6e4220));
    cairo_fill(cr);
}

void draw_basket_front(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    auto body = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 6, 16);
        cairo_line_to(cr, w - 6, 16);
        cairo_curve_to(cr, w - 16, h * 0.6, w - 30, h - 6, w / 2 + 40, h - 6);
        cairo_line_to(cr, w / 2 - 40, h - 6);
        cairo_curve_to(cr, 30, h - 6, 16, h * 0.6, 6, 16);
        cairo_close_path(cr);
    };
    body();
    vertical_gradient(cr, 0, h, lighten(wicker, 0.2), darken(wicker, 0.1));
    cairo_fill(cr);
    // The weave: rows of rounded bricks, offset every other row.
    cairo_save(cr);
    body();
    cairo_clip(cr);
    for (int row = 0; row < 5; ++row) {
        const double y = 28 + row * 19;
        for (double x = (row % 2) * 17 - 17; x < w; x += 34) {
            rounded_rect(cr, x + 2, y, 30, 15, 7);
            set_color(cr, row % 2 ? lighten(wicker, 0.28) : lighten(wicker, 0.12));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2);
            set_color(cr, wicker_dark, 0.6);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    body();
    stroke_ink(cr, wicker_dark, 5);
    // The rim.
    rounded_rect(cr, 2, 6, w - 4, 22, 11);
    vertical_gradient(cr, 6, 28, lighten(wicker, 0.4), wicker);
    cairo_fill_preserve(cr);
    stroke_ink(cr, wicker_dark, 4);
}

RegionSpec basket_label(int i) {
    const int color = letter_strokes(letter_of(i))->color;
    return {"label_" + letter_of(i), 76, 76, [i, color](Canvas& c) {
                cairo_t* cr = c.cr();
                cairo_arc(cr, 38, 38, 33, 0, 2 * M_PI);
                set_color(cr, white);
                cairo_fill_preserve(cr);
                stroke_ink(cr, wicker_dark, 4);
                draw_letter_sticker(cr, letter_of(i), 46, 38, 40, tracing_letter_rgb(color));
            }};
}

struct ItemPlace {
    double x, y, rotation;
};
// Where the items sit in the basket, in the order they arrive: a pile that grows.
constexpr ItemPlace item_places[basket_items] = {
    {-50, rim_y + 20, 14}, {48, rim_y + 22, -12}, {-8, rim_y + 36, 5}, {26, rim_y + 52, -8}};

std::string item_slot(int k) {
    return "item_" + std::to_string(k);
}

std::shared_ptr<SkeletonSpec> make_basket() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "games/tracing/basket/basket.json";
    spec->width = 260;
    spec->height = 420;
    spec->regions.push_back({"basket_back", 230, 140, draw_basket_back});
    spec->regions.push_back({"basket_front", 230, 124, draw_basket_front});
    for (int i = 0; i < 26; ++i) {
        spec->regions.push_back({"item_" + letter_of(i), 88, 88,
                                 [i](Canvas& c) { draw_word_picture(c, item_word(i)); }});
        spec->regions.push_back(basket_label(i));
    }
    spec->bones.push_back({"root"});
    spec->bones.push_back({"basket", "root"});
    for (int k = 1; k <= basket_items; ++k) {
        const ItemPlace& p = item_places[k - 1];
        spec->bones.push_back({item_slot(k), "basket", p.x, p.y, p.rotation});
    }
    spec->bones.push_back({"label", "basket", 0, 50});
    spec->slots.push_back({"basket_back", "basket", {}, "basket_back"});
    for (int k = 1; k <= basket_items; ++k)
        spec->slots.push_back({item_slot(k), item_slot(k), {}, ""});
    spec->slots.push_back({"basket_front", "basket", {}, "basket_front"});
    spec->slots.push_back({"label", "label", {}, "label"});

    SkinSpec base{"default", {}};
    base.attachments["basket_back"] = {{"basket_back", "basket_back", 0, 112}};
    base.attachments["basket_front"] = {{"basket_front", "basket_front", 0, 56}};
    spec->skins.push_back(std::move(base));
    for (int i = 0; i < 26; ++i) {
        SkinSpec skin{"skin_" + letter_of(i), {}};
        for (int k = 1; k <= basket_items; ++k)
            skin.attachments[item_slot(k)] = {{"item", "item_" + letter_of(i)}};
        skin.attachments["label"] = {{"label", "label_" + letter_of(i)}};
        spec->skins.push_back(std::move(skin));
    }

    // Resting with n items: a gentle sway.
    for (int n = 0; n <= basket_items; ++n) {
        AnimationSpec idle{"idle_" + std::to_string(n), {}, {}, {}};
        idle.bones["basket"].rotate = {{0, 0}, {30, 1.5}, {60, 0}};
        idle.bones["basket"].scale = {{0, 1, 1}, {30, 1.015, 0.985}, {60, 1, 1}};
        for (int k = 1; k <= basket_items; ++k)
            idle.slots[item_slot(k)].attachment = {{0, k <= n ? "item" : ""}};
        spec->animations.push_back(std::move(idle));
    }
    // The n-th item drops in from above, the basket bounces and ends as in "idle_<n>".
    for (int n = 1; n <= basket_items; ++n) {
        AnimationSpec action{"action_" + std::to_string(n), {}, {}, {}};
        action.bones["basket"].scale = {{0, 1, 1},        {10, 1, 1},       {14, 1.12, 0.88},
                                        {20, 0.94, 1.07}, {26, 1.03, 0.97}, {32, 1, 1},
                                        {40, 1, 1}};
        const std::string bone = item_slot(n);
        action.bones[bone].translate = {{0, 0, 170}, {10, 0, 0}, {14, 0, -6}, {20, 0, 0}};
        action.bones[bone].scale = {{0, 0.4, 0.4}, {10, 1.2, 1.2}, {16, 0.92, 0.92}, {22, 1, 1}};
        action.bones[bone].rotate = {{0, -40}, {10, 10}, {18, 0}};
        for (int k = 1; k <= basket_items; ++k)
            action.slots[item_slot(k)].attachment = {{0, k <= n ? "item" : ""}};
        spec->animations.push_back(std::move(action));
    }
    return spec;
}

// ---- The basket's glow -----------------------------------------------------------------------

std::shared_ptr<SkeletonSpec> make_basket_glow() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "games/tracing/basket/glow_basket.json";
    spec->width = 420;
    spec->height = 420;
    spec->regions.push_back(
        {"glow", 200, 200, [](Canvas& c) { draw_glow_disc(c, white, rgb(0xffe680)); }});
    spec->regions.push_back({"rays", 256, 256, [](Canvas& c) { draw_rays(c, 12, rgb(0xfff4b0)); }});
    spec->regions.push_back({"sparkle", 40, 40, [](Canvas& c) { draw_sparkle(c, yellow); }});
    spec->bones.push_back({"root"});
    spec->bones.push_back({"rays", "root"});
    spec->bones.push_back({"glow", "root"});
    spec->slots.push_back({"rays", "rays", {}, "rays"});
    spec->slots.push_back({"glow", "glow", {}, "glow"});
    SkinSpec skin{"default", {}};
    skin.attachments["rays"] = {{"rays", "rays", 0, 0, 0, 1, 1, 340, 340}};
    skin.attachments["glow"] = {{"glow", "glow", 0, 0, 0, 1, 1, 260, 260}};
    AnimationSpec action{"action", {}, {}, {}};
    action.bones["rays"].scale = {{0, 0.3, 0.3}, {14, 1.05, 1.05}, {40, 1.2, 1.2}};
    action.bones["rays"].rotate = {{0, 0}, {40, -40}};
    action.bones["glow"].scale = {{0, 0.4, 0.4}, {10, 1.1, 1.1}, {40, 1.3, 1.3}};
    action.slots["rays"].rgba = {
        {0, {1, 1, 1, 0}}, {8, {1, 1, 1, 1}}, {24, {1, 1, 1, 0.8}}, {40, {1, 1, 1, 0}}};
    action.slots["glow"].rgba = {{0, {1, 1, 1, 0.2}}, {8, {1, 1, 1, 1}}, {40, {1, 1, 1, 0}}};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "sparkle_" + std::to_string(i);
        const double a = i * M_PI / 3 + 0.4;
        spec->bones.push_back({name, "root"});
        spec->slots.push_back({name, name, {}, "sparkle"});
        skin.attachments[name] = {{"sparkle", "sparkle"}};
        action.bones[name].translate = {{0, 0, 0}, {30, 150 * std::cos(a), 150 * std::sin(a)}};
        action.bones[name].scale = {{0, 0.3, 0.3}, {8, 1.3, 1.3}, {30, 0.2, 0.2}};
        action.bones[name].rotate = {{0, 0}, {30, 180}};
    }
    spec->skins.push_back(std::move(skin));
    spec->animations.push_back(std::move(action));
    return spec;
}

// ---- The item on the stroke ------------------------------------------------------------------

std::shared_ptr<SkeletonSpec> make_item() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "games/tracing/object.json";
    spec->width = 280;
    spec->height = 280;
    spec->regions.push_back(
        {"halo", 200, 200, [](Canvas& c) { draw_glow_disc(c, white, rgb(0xfff1a0)); }});
    spec->regions.push_back({"sparkle", 44, 44, [](Canvas& c) { draw_sparkle(c, white); }});
    for (int i = 0; i < 26; ++i)
        spec->regions.push_back({"item_" + letter_of(i), 150, 150,
                                 [i](Canvas& c) { draw_word_picture(c, item_word(i)); }});
    spec->bones = {{"root"}, {"halo", "root"}, {"item", "root"}};
    spec->slots = {{"halo", "halo", {}, "halo"}, {"item", "item", {}, "item"}};
    SkinSpec base{"default", {}};
    base.attachments["halo"] = {{"halo", "halo", 0, 0, 0, 1, 1, 230, 230}};

    AnimationSpec appear{"action_1", {}, {}, {}};
    appear.bones["item"].scale = {{0, 0, 0}, {10, 1.22, 1.22}, {16, 0.92, 0.92}, {22, 1, 1}};
    appear.bones["item"].rotate = {{0, -25}, {10, 8}, {18, 0}};
    appear.bones["halo"].scale = {{0, 0, 0}, {12, 1.1, 1.1}, {22, 1, 1}};
    AnimationSpec idle{"idle", {}, {}, {}};
    idle.bones["item"].translate = {{0, 0, 0}, {30, 0, 10}, {60, 0, 0}};
    idle.bones["item"].rotate = {{0, 0}, {15, 3}, {45, -3}, {60, 0}};
    idle.bones["halo"].scale = {{0, 1, 1}, {30, 1.12, 1.12}, {60, 1, 1}};
    AnimationSpec collect{"action_2", {}, {}, {}};
    collect.bones["item"].scale = {{0, 1, 1}, {6, 1.35, 1.35}, {24, 0.3, 0.3}};
    collect.bones["item"].translate = {{0, 0, 0}, {6, 0, 20}, {24, 0, 110}};
    collect.slots["item"].rgba = {{0, {1, 1, 1, 1}}, {12, {1, 1, 1, 1}}, {24, {1, 1, 1, 0}}};
    collect.bones["halo"].scale = {{0, 1, 1}, {8, 1.5, 1.5}};
    collect.slots["halo"].rgba = {{0, {1, 1, 1, 1}}, {10, {1, 1, 1, 0}}};
    // Twinkles around the item: they blink while it rests and burst out when it is taken.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "sparkle_" + std::to_string(i);
        const double a = -M_PI / 2 + i * 2 * M_PI / 3 + 0.3;
        const double x = 78 * std::cos(a), y = 78 * std::sin(a);
        spec->bones.push_back({name, "root", x, y});
        spec->slots.push_back({name, name, {}, "sparkle"});
        base.attachments[name] = {{"sparkle", "sparkle"}};
        appear.bones[name].scale = pop_in(8 + i * 3, 0.8);
        const double t = i * 20;
        idle.bones[name].scale = {
            {0, 0.2, 0.2}, {t, 0.2, 0.2}, {t + 10, 1, 1}, {t + 20, 0.2, 0.2}, {60, 0.2, 0.2}};
        idle.bones[name].rotate = {{0, 0}, {60, 90}};
        collect.bones[name].translate = {{0, 0, 0}, {20, x * 0.9, y * 0.9}};
        collect.bones[name].scale = {{0, 1, 1}, {6, 1.4, 1.4}, {20, 0, 0}};
    }
    spec->skins.push_back(std::move(base));
    for (int i = 0; i < 26; ++i) {
        SkinSpec skin{"skin_" + letter_of(i), {}};
        skin.attachments["item"] = {{"item", "item_" + letter_of(i)}};
        spec->skins.push_back(std::move(skin));
    }
    spec->animations = {std::move(appear), std::move(idle), std::move(collect)};
    return spec;
}

// ---- The landing dust ------------------------------------------------------------------------

std::shared_ptr<SkeletonSpec> make_drop_effect() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "games/tracing/drop_effect.json";
    spec->width = 340;
    spec->height = 200;
    spec->regions.push_back({"puff", 64, 64, [](Canvas& c) {
                                 cairo_t* cr = c.cr();
                                 cairo_arc(cr, 32, 32, 27, 0, 2 * M_PI);
                                 vertical_gradient(cr, 5, 59, rgb(0xfffaf0), rgb(0xe8d9bb));
                                 cairo_fill_preserve(cr);
                                 stroke_ink(cr, rgb(0xc9b48d), 3);
                                 cairo_arc(cr, 24, 24, 7, 0, 2 * M_PI);
                                 set_color(cr, white, 0.8);
                                 cairo_fill(cr);
                             }});
    spec->bones.push_back({"root"});
    SkinSpec skin{"default", {}};
    AnimationSpec action{"action", {}, {}, {}};
    const double spread[] = {-1, 1, -0.55, 0.55, -0.15, 0.15};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "puff_" + std::to_string(i);
        const double s = spread[i];
        spec->bones.push_back({name, "root", s * 20, 8});
        spec->slots.push_back({name, name, {}, "puff"});
        skin.attachments[name] = {{"puff", "puff"}};
        const double far = 60 + 70 * std::abs(s), rise = 12 + 30 * (1 - std::abs(s));
        action.bones[name].translate = {
            {0, 0, 0}, {14, s * far * 0.75, rise * 0.8}, {30, s * far, rise}};
        action.bones[name].scale = {
            {0, 0.3, 0.3}, {8, 1.1 - 0.3 * (1 - std::abs(s)), 0.9}, {30, 1.3, 1.2}};
        action.slots[name].rgba = {{0, {1, 1, 1, 1}}, {14, {1, 1, 1, 0.9}}, {30, {1, 1, 1, 0}}};
    }
    spec->skins.push_back(std::move(skin));
    spec->animations.push_back(std::move(action));
    return spec;
}

// ---- The intro glow --------------------------------------------------------------------------

std::shared_ptr<SkeletonSpec> make_intro_glow() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "games/tracing/glow/glow.json";
    spec->width = 760;
    spec->height = 760;
    spec->regions.push_back({"rays", 384, 384, [](Canvas& c) { draw_rays(c, 14, rgb(0xffd84a)); }});
    spec->regions.push_back(
        {"rays_light", 384, 384, [](Canvas& c) { draw_rays(c, 14, rgb(0xfffbe6)); }});
    spec->regions.push_back(
        {"glow", 256, 256, [](Canvas& c) { draw_glow_disc(c, white, rgb(0xffe27a)); }});
    spec->regions.push_back({"sparkle", 48, 48, [](Canvas& c) { draw_sparkle(c, yellow); }});
    spec->bones = {
        {"root"}, {"rays", "root"}, {"rays_2", "root", 0, 0, 180.0 / 14}, {"glow", "root"}};
    spec->slots = {{"rays", "rays", {1, 1, 1, 0.9}, "rays"},
                   {"rays_2", "rays_2", {1, 1, 1, 0.85}, "rays_light"},
                   {"glow", "glow", {}, "glow"}};
    SkinSpec skin{"default", {}};
    skin.attachments["rays"] = {{"rays", "rays", 0, 0, 0, 1, 1, 720, 720}};
    skin.attachments["rays_2"] = {{"rays_light", "rays_light", 0, 0, 0, 1, 1, 600, 600}};
    skin.attachments["glow"] = {{"glow", "glow", 0, 0, 0, 1, 1, 480, 480}};
    AnimationSpec show{"show", {}, {}, {}};
    show.bones["rays"].scale = {{0, 0, 0}, {28, 1.08, 1.08}, {40, 1, 1}};
    show.bones["rays"].rotate = {{0, -40}, {40, 0}};
    show.bones["rays_2"].scale = {{0, 0, 0}, {32, 1.08, 1.08}, {40, 1, 1}};
    show.bones["rays_2"].rotate = {{0, 30}, {40, 0}};
    show.bones["glow"].scale = {{0, 0, 0}, {24, 1.1, 1.1}, {40, 1, 1}};
    AnimationSpec idle{"idle", {}, {}, {}};
    idle.bones["rays"].rotate = {{0, 0}, {120, -30}};
    idle.bones["rays_2"].rotate = {{0, 0}, {120, 24}};
    idle.bones["glow"].scale = {{0, 1, 1}, {60, 1.07, 1.07}, {120, 1, 1}};
    for (int i = 0; i < 8; ++i) {
        const std::string name = "sparkle_" + std::to_string(i);
        const double a = i * M_PI / 4 + 0.2, r = i % 2 ? 250 : 300;
        spec->bones.push_back({name, "root", r * std::cos(a), r * std::sin(a)});
        spec->slots.push_back({name, name, {}, "sparkle"});
        skin.attachments[name] = {{"sparkle", "sparkle"}};
        show.bones[name].scale = pop_in(16 + i * 2);
        const double t = (i * 37) % 90;
        idle.bones[name].scale = {
            {0, 1, 1}, {t, 1, 1}, {t + 12, 0.3, 0.3}, {t + 24, 1, 1}, {120, 1, 1}};
        idle.bones[name].rotate = {{0, 0}, {120, 180}};
    }
    spec->skins.push_back(std::move(skin));
    spec->animations = {std::move(show), std::move(idle)};
    return spec;
}

}  // namespace

std::shared_ptr<const SkeletonSpec> tracing_basket_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_basket();
    return spec;
}
std::shared_ptr<const SkeletonSpec> tracing_basket_glow_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_basket_glow();
    return spec;
}
std::shared_ptr<const SkeletonSpec> tracing_item_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_item();
    return spec;
}
std::shared_ptr<const SkeletonSpec> tracing_drop_effect_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_drop_effect();
    return spec;
}
std::shared_ptr<const SkeletonSpec> tracing_glow_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_intro_glow();
    return spec;
}

void add_tracing_props(AssetPlan& plan) {
    add_skeleton(plan, tracing_basket_spec());
    add_skeleton(plan, tracing_basket_glow_spec());
    add_skeleton(plan, tracing_item_spec());
    add_skeleton(plan, tracing_drop_effect_spec());
    add_skeleton(plan, tracing_glow_spec());
}

}  // namespace lt::assets
